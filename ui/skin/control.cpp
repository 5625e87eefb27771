#include "ui/skin/control.h"

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

namespace tandrel::skin {
namespace {

bool class_is(HWND window, const wchar_t* name) {
  wchar_t buffer[64];
  if (!GetClassNameW(window, buffer, 64)) return false;
  return CompareStringOrdinal(buffer, -1, name, -1, TRUE) == CSTR_EQUAL;
}

// The edit control draws a plain WS_BORDER itself, inside the client area, and leaves the bit
// out of the window's style; its text then starts two pixels further in than its margin.
bool draws_own_border(HWND edit) {
  RECT format{};
  SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  const auto margins = SendMessageW(edit, EM_GETMARGINS, 0, 0);
  RECT client{};
  GetClientRect(edit, &client);
  return format.left - client.left - static_cast<LONG>(LOWORD(margins)) >= 2;
}

bool is_drop_down(HWND combo) {
  const auto type = GetWindowLongW(combo, GWL_STYLE) & 3;
  return type == CBS_DROPDOWN || type == CBS_DROPDOWNLIST;
}

}  // namespace

ButtonLook button_look(HWND button) {
  return button_look(static_cast<DWORD>(GetWindowLongW(button, GWL_STYLE)));
}

ButtonLook button_look(DWORD style) {
  const auto type = style & BS_TYPEMASK;
  if (type == BS_GROUPBOX) return ButtonLook::Group;
  if (style & (BS_BITMAP | BS_ICON)) return ButtonLook::Own;
  switch (type) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON:
      return ButtonLook::Push;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
      return (style & BS_PUSHLIKE) ? ButtonLook::Push : ButtonLook::Check;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return (style & BS_PUSHLIKE) ? ButtonLook::Push : ButtonLook::Radio;
    default:  // owner-drawn, user buttons, split buttons, command links
      return ButtonLook::Own;
  }
}

bool classify(HWND window, const CREATESTRUCTW* create, Control& control) {
  control.window = window;
  if (class_is(window, WC_BUTTONW)) {
    control.kind = Kind::Button;
    const auto style = create ? static_cast<DWORD>(create->style)
                              : static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
    return button_look(style) != ButtonLook::Own;
  }
  if (class_is(window, WC_EDITW)) {
    control.kind = Kind::Edit;
    const auto style = create ? static_cast<DWORD>(create->style)
                              : static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
    const auto ex_style =
        create ? create->dwExStyle : static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE));
    if (ex_style & WS_EX_CLIENTEDGE) return true;
    // Either way the painter asks the current style where the line is.
    control.client_border =
        create ? (style & WS_BORDER) != 0 : (style & WS_BORDER) != 0 || draws_own_border(window);
    return control.client_border;
  }
  if (class_is(window, WC_COMBOBOXW)) {
    control.kind = Kind::Combo;
    return is_drop_down(window);
  }
  if (class_is(window, L"ComboLBox")) {
    // A drop-down list hangs from the desktop; a simple combo box's list is its child.
    control.kind = Kind::List;
    HWND parent = create ? create->hwndParent : GetParent(window);
    return !(parent && class_is(parent, WC_COMBOBOXW));
  }
  if (class_is(window, UPDOWN_CLASSW)) {
    control.kind = Kind::UpDown;
    return true;
  }
  return false;
}

}  // namespace tandrel::skin
