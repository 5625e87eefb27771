// Switching the skin on and off: the creation hook of the calling thread and the registry of
// the controls taken in.
#include "ui/skin/skin.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "ui/skin/registry.h"

namespace tandrel {
namespace skin {
namespace {

struct Skin {
  HHOOK hook = nullptr;
  const SchemeColours* colours = nullptr;
  std::vector<std::unique_ptr<Control>> controls;
};

// The skin watches one thread's windows; each thread keeps its own.
thread_local Skin state;

Control* find(HWND window) {
  for (auto& control : state.controls) {
    if (control->window == window) return control.get();
  }
  return nullptr;
}

Control* take_in(HWND window, const CREATESTRUCTW* create) {
  if (find(window)) return nullptr;
  auto control = std::make_unique<Control>();
  if (!classify(window, create, *control)) return nullptr;
  if (!set_subclass(window, control_proc, kSubclassId,
                    reinterpret_cast<DWORD_PTR>(control.get()))) {
    return nullptr;
  }
  state.controls.push_back(std::move(control));
  return state.controls.back().get();
}

// Repaints with the frame, after the frame's width may have changed. A group box does not
// paint its inside, so its parent repaints the box's area beneath it.
void refresh(const Control& control) {
  HWND w = control.window;
  if (control.kind == Kind::Edit || control.kind == Kind::List) {
    SetWindowPos(w, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // A window not on the screen (or under a hidden parent) is painted in full when it is shown.
  if (!IsWindowVisible(w)) return;
  constexpr UINT kNow = RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN;
  HWND parent = GetParent(w);
  if (control.kind == Kind::Button && button_look(w) == ButtonLook::Group && parent) {
    RECT area;
    GetWindowRect(w, &area);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&area), 2);
    RedrawWindow(parent, &area, nullptr, kNow);
  } else {
    RedrawWindow(w, nullptr, nullptr, kNow);
  }
}

LRESULT CALLBACK watch_creation(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_CREATEWND) {
    take_in(reinterpret_cast<HWND>(wparam), reinterpret_cast<CBT_CREATEWNDW*>(lparam)->lpcs);
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

BOOL CALLBACK take_in_child(HWND window, LPARAM) {
  take_in(window, nullptr);
  return TRUE;
}

BOOL CALLBACK take_in_tree(HWND window, LPARAM) {
  take_in(window, nullptr);
  EnumChildWindows(window, take_in_child, 0);
  return TRUE;
}

// Gives every control its own painting back; `repaint` is false when the skin is switched on
// again at once, so that the system's look never shows in between.
void switch_off(bool repaint) {
  if (state.hook) UnhookWindowsHookEx(state.hook);
  state.hook = nullptr;
  std::vector<std::unique_ptr<Control>> controls;
  controls.swap(state.controls);
  for (const auto& control : controls) {
    remove_subclass(control->window, control_proc, kSubclassId);
  }
  if (repaint) {
    for (const auto& control : controls) refresh(*control);
  }
  state.colours = nullptr;
}

}  // namespace

const SchemeColours& current_colours() {
  return *state.colours;
}

bool registered(const Control* control) {
  return std::any_of(state.controls.begin(), state.controls.end(),
                     [control](const auto& c) { return c.get() == control; });
}

void forget(HWND window) {
  std::erase_if(state.controls, [window](const auto& c) { return c->window == window; });
}

}  // namespace skin

int set_control_skin(int scheme) {
  const skin::SchemeColours* colours = skin::scheme_colours(scheme);
  skin::switch_off(colours == nullptr);
  if (!colours) return 0;
  skin::state.colours = colours;
  skin::state.hook = SetWindowsHookExW(WH_CBT, skin::watch_creation, nullptr, GetCurrentThreadId());
  EnumThreadWindows(GetCurrentThreadId(), skin::take_in_tree, 0);
  // Refreshing may create windows (taken in by the hook), so walk a copy.
  std::vector<skin::Control*> taken;
  for (const auto& control : skin::state.controls) taken.push_back(control.get());
  for (skin::Control* control : taken) {
    if (skin::registered(control)) skin::refresh(*control);
  }
  return static_cast<int>(skin::state.controls.size());
}

}  // namespace tandrel
