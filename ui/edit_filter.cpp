#include "ui/edit_filter.h"

#include <commctrl.h>

namespace tandrel {
namespace {

constexpr UINT_PTR kSubclassId = 0x6466;

LRESULT CALLBACK digits_filter_proc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                    DWORD_PTR) {
  switch (message) {
    case WM_CHAR:
      if (!passes_digits_filter(wparam)) return 0;
      break;
    case WM_NCDESTROY:
      RemoveWindowSubclass(edit, digits_filter_proc, kSubclassId);
      break;
  }
  return DefSubclassProc(edit, message, wparam, lparam);
}

}  // namespace

bool passes_digits_filter(WPARAM character) {
  return character < 32 || character == L'-' || (character >= L'0' && character <= L'9');
}

void install_digits_filter(HWND edit) {
  SetWindowSubclass(edit, digits_filter_proc, kSubclassId, 0);
}

}  // namespace tandrel
