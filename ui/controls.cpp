#include "ui/controls.h"

#include <string>

#include "ui/edit_centring.h"
#include "ui/edit_filter.h"
#include "ui/group_box.h"

namespace tandrel {
namespace {

struct KindSettings {
  const wchar_t* class_name;
  DWORD style;
  DWORD ex_style;
};

constexpr DWORD kChild = WS_CHILD | WS_CLIPSIBLINGS;

KindSettings settings_of(ControlKind kind) {
  switch (kind) {
    case ControlKind::EditBox:
      return {L"EDIT", kChild | ES_CENTER | ES_AUTOHSCROLL, 0};
    case ControlKind::ComboBox:
      return {L"COMBOBOX", kChild | CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL, 0};
    case ControlKind::GroupBox:
      return {L"BUTTON", kChild | BS_GROUPBOX, 0};
    case ControlKind::Button:
      return {L"BUTTON", kChild | BS_PUSHBUTTON | BS_MULTILINE | BS_CENTER | BS_VCENTER, 0};
    case ControlKind::TransLabel:  // drawn by what lies beneath it (trans_label.h), not created
      break;
  }
  return {L"STATIC", kChild, 0};
}

void fill_combo_box(HWND combo, const ControlDefinition& definition) {
  for (std::wstring_view item : main_window_definition().profile_items) {
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::wstring(item).c_str()));
  }
  // The field shows its text with no list item selected.
  SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  SendMessageW(combo, CB_LIMITTEXT, 0, 0);
  SetWindowTextW(combo, std::wstring(definition.text).c_str());
  // Rows one pixel taller than the font's default. Set on the list itself: some platforms
  // (Wine) apply CB_SETITEMHEIGHT to owner-drawn lists only.
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  const LRESULT row_height = SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0);
  if (row_height > 0 && GetComboBoxInfo(combo, &info) && info.hwndList) {
    SendMessageW(info.hwndList, LB_SETITEMHEIGHT, 0, row_height + 1);
  }
}

}  // namespace

HWND create_control(const ControlDefinition& definition, int id, HWND parent, HFONT font) {
  const KindSettings kind = settings_of(definition.kind);
  DWORD style = kind.style;
  DWORD ex_style = kind.ex_style;
  if (definition.flags & kTabStop) style |= WS_TABSTOP;
  if (definition.flags & kDisabled) style |= WS_DISABLED;
  if (definition.flags & kSunkenEdge) ex_style |= WS_EX_CLIENTEDGE;

  const std::wstring text(definition.text);
  HWND control = CreateWindowExW(
      ex_style, kind.class_name, definition.kind == ControlKind::ComboBox ? L"" : text.c_str(),
      style, definition.x, definition.y, definition.width, definition.height, parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  if (!control) return nullptr;

  if (definition.flags & kThinFrame) {
    // An edit box created with WS_BORDER draws its line inside its client area; given
    // afterwards, the line is a real frame around the centred text.
    SetWindowLongPtrW(control, GWL_STYLE, GetWindowLongPtrW(control, GWL_STYLE) | WS_BORDER);
  }
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  switch (definition.kind) {
    case ControlKind::EditBox:
      // No length limit: the default one would cut a long pasted text silently.
      SendMessageW(control, EM_SETLIMITTEXT, 0, 0);
      if (definition.flags & kDigitsOnly) install_digits_filter(control);
      install_vertical_centring(control);
      break;
    case ControlKind::ComboBox:
      fill_combo_box(control, definition);
      break;
    case ControlKind::GroupBox:
      install_group_box_fill(control);
      break;
    case ControlKind::TransLabel:
    case ControlKind::Button:
      break;
  }
  return control;
}

}  // namespace tandrel
