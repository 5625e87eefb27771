// What the start-up benchmark needs to know of the bare baseline window.
#pragma once

namespace tandrel::bench {

inline constexpr wchar_t kBareWindowClass[] = L"TandrelBareWindow";

}  // namespace tandrel::bench
