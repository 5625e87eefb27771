// The captions without background (TransLabel). They take no input and show only their text,
// so they are no windows of their own: whatever lies beneath a caption draws it as part of its
// own background, the main window those placed on it and a group box those that lie over it.
#pragma once

#include <windows.h>

#include <string_view>

namespace tandrel {

// One line in `colour`, left-aligned and centred vertically in `area`, with no background.
void draw_caption(HDC dc, const RECT& area, std::wstring_view text, HFONT font, COLORREF colour);

}  // namespace tandrel
