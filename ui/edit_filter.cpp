#include "ui/edit_filter.h"

#include "ui/subclass/subclass.h"

namespace tandrel {
namespace {

constexpr UINT_PTR kSubclassId = 0x6466;

LRESULT CALLBACK digits_filter_proc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                    DWORD_PTR) {
  switch (message) {
    case WM_CHAR:
      if (!passes_digits_filter(wparam)) return 0;
      break;
  }
  return call_next_proc(edit, message, wparam, lparam);
}

}  // namespace

bool passes_digits_filter(WPARAM character) {
  return character < 32 || character == L'-' || (character >= L'0' && character <= L'9');
}

void install_digits_filter(HWND edit) {
  set_subclass(edit, digits_filter_proc, kSubclassId, 0);
}

}  // namespace tandrel
