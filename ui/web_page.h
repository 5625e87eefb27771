// Opening a web page in the user's default browser.
#pragma once

#include <string_view>

namespace tandrel {

// Hands `address` (code page 936) to the system shell and returns without waiting for the
// browser; a refused or failed request is silent.
void open_web_page(std::string_view address);

}  // namespace tandrel
