#include "ui/trans_label.h"

#include <string>

#include "ui/scoped_gdi.h"

namespace tandrel {
namespace {

HFONT font_of(HWND label) {
  return reinterpret_cast<HFONT>(GetWindowLongPtrW(label, 0));
}

LRESULT on_paint(HWND label) {
  ScopedPaint paint(label);
  RECT area{};
  GetClientRect(label, &area);
  paint_trans_label(label, paint.dc(), area);
  return 0;
}

LRESULT on_erase_background(HWND label, HDC dc);

LRESULT on_print_client(HWND label, HDC dc) {
  on_erase_background(label, dc);
  RECT area{};
  GetClientRect(label, &area);
  paint_trans_label(label, dc, area);
  return 0;
}

// No background of its own: the parent paints its background beneath the caption, so the
// caption looks the same whichever of them is repainted first.
LRESULT on_erase_background(HWND label, HDC dc) {
  HWND parent = GetParent(label);
  POINT origin{0, 0};
  MapWindowPoints(label, parent, &origin, 1);
  POINT previous{};
  OffsetViewportOrgEx(dc, -origin.x, -origin.y, &previous);
  SendMessageW(parent, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  SetViewportOrgEx(dc, previous.x, previous.y, nullptr);
  return 1;
}

LRESULT on_set_font(HWND label, WPARAM font, LPARAM redraw) {
  SetWindowLongPtrW(label, 0, static_cast<LONG_PTR>(font));
  if (redraw) InvalidateRect(label, nullptr, TRUE);
  return 0;
}

LRESULT CALLBACK trans_label_proc(HWND label, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      return on_paint(label);
    case WM_PRINTCLIENT:
      return on_print_client(label, reinterpret_cast<HDC>(wparam));
    case WM_ERASEBKGND:
      return on_erase_background(label, reinterpret_cast<HDC>(wparam));
    case WM_SETFONT:
      return on_set_font(label, wparam, lparam);
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(font_of(label));
    case WM_NCHITTEST:
      return HTTRANSPARENT;  // the mouse goes to whatever lies beneath
    case WM_NCPAINT:
      return 0;  // a caption has no frame: nothing lies outside its client area
  }
  return DefWindowProcW(label, message, wparam, lparam);
}

}  // namespace

bool register_trans_label_class(HINSTANCE instance) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  // One device context for all captions: each window's first cached DC would otherwise cost
  // the display driver a fresh DC. Painting leaves the DC's state as it found it.
  window_class.style = CS_CLASSDC;
  window_class.lpfnWndProc = trans_label_proc;
  window_class.cbWndExtra = sizeof(HFONT);
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.lpszClassName = kTransLabelClass;
  return RegisterClassExW(&window_class) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

void paint_trans_label(HWND label, HDC dc, const RECT& area) {
  const int length = GetWindowTextLengthW(label);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  GetWindowTextW(label, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(length));

  ScopedSaveDC saved(dc);
  // The parent sets the text colour as it does for a static control.
  SendMessageW(GetParent(label), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
               reinterpret_cast<LPARAM>(label));
  SetBkMode(dc, TRANSPARENT);
  ScopedSelect font(dc, font_of(label));
  RECT box = area;
  DrawTextW(dc, text.c_str(), length, &box, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace tandrel
