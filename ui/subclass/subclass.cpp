#include "ui/subclass/subclass.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace tandrel {
namespace {

struct Link {
  SubclassProc proc;
  UINT_PTR id;
  DWORD_PTR data;
  bool removed;
};

struct Chain {
  HWND window = nullptr;
  WNDPROC own_proc = nullptr;
  std::vector<Link> links;  // oldest first; taken out only when no message is being handled
  std::size_t next = 0;     // links below this index are still to run for the current message
  int depth = 0;            // messages of this window being handled, nested
  bool destroyed = false;
};

// A window's messages arrive on the thread that made it, so each thread keeps its own chains.
// A handful of windows: a list is the quickest lookup.
thread_local std::vector<std::unique_ptr<Chain>> chains;

Chain* find(HWND window) {
  for (const auto& chain : chains) {
    if (chain->window == window) return chain.get();
  }
  return nullptr;
}

LRESULT CALLBACK dispatch(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// Runs the next live link below `chain.next`, or the window's own procedure after the last one.
LRESULT run_next(Chain& chain, UINT message, WPARAM wparam, LPARAM lparam) {
  std::size_t i = chain.next;
  while (i > 0 && chain.links[i - 1].removed) --i;
  const std::size_t saved = chain.next;
  LRESULT result;
  if (i == 0) {
    chain.next = 0;
    result = CallWindowProcW(chain.own_proc, chain.window, message, wparam, lparam);
  } else {
    const Link link = chain.links[i - 1];  // the vector may grow while the procedure runs
    chain.next = i - 1;
    result = link.proc(chain.window, message, wparam, lparam, link.id, link.data);
  }
  chain.next = saved;
  return result;
}

// Between messages: drops removed links, and the whole chain once nothing is left of it.
void tidy(Chain& chain) {
  std::erase_if(chain.links, [](const Link& link) { return link.removed; });
  if (!chain.destroyed && !chain.links.empty()) return;
  if (!chain.destroyed) {
    // Someone may have subclassed the window after us; then the chain stays, passing through.
    if (GetWindowLongPtrW(chain.window, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(dispatch))
      return;
    SetWindowLongPtrW(chain.window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(chain.own_proc));
  }
  std::erase_if(chains, [&chain](const auto& c) { return c.get() == &chain; });
}

LRESULT CALLBACK dispatch(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Chain* chain = find(window);
  if (!chain) return DefWindowProcW(window, message, wparam, lparam);
  ++chain->depth;
  const std::size_t saved = chain->next;
  chain->next = chain->links.size();
  const LRESULT result = run_next(*chain, message, wparam, lparam);
  chain->next = saved;
  if (message == WM_NCDESTROY) chain->destroyed = true;
  if (--chain->depth == 0) tidy(*chain);
  return result;
}

}  // namespace

bool set_subclass(HWND window, SubclassProc proc, UINT_PTR id, DWORD_PTR data) {
  if (!window || !proc || GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) {
    return false;
  }
  Chain* chain = find(window);
  if (chain) {
    for (Link& link : chain->links) {
      if (link.proc == proc && link.id == id && !link.removed) {
        link.data = data;
        return true;
      }
    }
  } else {
    auto fresh = std::make_unique<Chain>();
    fresh->window = window;
    chains.push_back(std::move(fresh));
    chain = chains.back().get();
    SetLastError(ERROR_SUCCESS);
    const LONG_PTR own =
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(dispatch));
    if (own == 0 && GetLastError() != ERROR_SUCCESS) {
      chains.pop_back();
      return false;
    }
    chain->own_proc = reinterpret_cast<WNDPROC>(own);
  }
  chain->links.push_back({proc, id, data, false});
  return true;
}

bool remove_subclass(HWND window, SubclassProc proc, UINT_PTR id) {
  Chain* chain = find(window);
  if (!chain) return false;
  const auto link = std::find_if(chain->links.begin(), chain->links.end(), [&](const Link& l) {
    return l.proc == proc && l.id == id && !l.removed;
  });
  if (link == chain->links.end()) return false;
  link->removed = true;
  if (chain->depth == 0) tidy(*chain);
  return true;
}

LRESULT call_next_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Chain* chain = find(window);
  if (!chain) return DefWindowProcW(window, message, wparam, lparam);
  if (chain->depth == 0) {
    return CallWindowProcW(chain->own_proc, window, message, wparam, lparam);
  }
  return run_next(*chain, message, wparam, lparam);
}

}  // namespace tandrel
