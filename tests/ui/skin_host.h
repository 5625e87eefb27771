// What the skin's test host and the test that drives it agree on.
#pragma once

#include <windows.h>

namespace tandrel::skin_host {

inline constexpr wchar_t kWindowClass[] = L"TandrelSkinHost";

// Control ids.
enum : int {
  kPushButton = 101,
  kEdit = 102,          // enabled, sunken edge
  kDisabledEdit = 103,  // disabled, thin line
  kCombo = 104,         // drop-down
  kGroupBox = 105,
  kCheckBox = 106,
  kRadioButton = 107,
  kUpDown = 108,
  kLateButton = 109,  // created on request, after the skin is on
};

// Requests to the host's window.
enum : UINT {
  kSetSkin = WM_APP + 1,         // wParam: scheme; returns set_control_skin's result
  kShowMessageBox = WM_APP + 2,  // post it: the box runs its own loop
  kCreateButton = WM_APP + 3,    // returns the new button
};

inline constexpr COLORREF kBackground = RGB(0, 128, 128);
inline constexpr COLORREF kGroupCaption = RGB(255, 255, 0);

}  // namespace tandrel::skin_host
