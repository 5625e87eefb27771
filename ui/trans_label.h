// The caption without background (TransLabel): only its text is drawn, in the colour the
// parent gives through WM_CTLCOLORSTATIC, over the parent's own background.
#pragma once

#include <windows.h>

namespace tandrel {

inline constexpr wchar_t kTransLabelClass[] = L"TandrelTransLabel";

bool register_trans_label_class(HINSTANCE instance);

// One line, left-aligned, centred vertically in `area`.
void paint_trans_label(HWND label, HDC dc, const RECT& area);

}  // namespace tandrel
