// tandrel-calc draw [--kerf MM] [--bore MM] [-o FILE] PROFILE TEETH
#pragma once

#include <string>
#include <vector>

namespace tandrel::cli {

int run_draw(const std::vector<std::string>& args);

}  // namespace tandrel::cli
