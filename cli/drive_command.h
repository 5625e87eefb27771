// tandrel-calc drive [--tsv] (--centre MM | --belt TEETH) [--svg FILE] PROFILE Z1 Z2
#pragma once

#include <string>
#include <vector>

namespace tandrel::cli {

int run_drive(const std::vector<std::string>& args);

}  // namespace tandrel::cli
