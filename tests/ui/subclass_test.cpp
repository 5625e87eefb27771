// The in-process subclass chain on real windows: order, reference data, removal while a
// message runs, nested messages, windows subclassed again by others, and the window's end.
#include "ui/subclass/subclass.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tandrel {
namespace {

constexpr UINT kPing = WM_APP + 1;  // each procedure writes down that it saw it
constexpr UINT kNest = WM_APP + 2;  // the first link sends kPing to the same window meanwhile

std::vector<std::string> seen;

LRESULT CALLBACK own_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kPing || message == kNest) {
    seen.push_back("own");
    return 100;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT CALLBACK link_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                           DWORD_PTR data) {
  if (message == kPing || message == kNest) {
    seen.push_back("link" + std::to_string(id) + ":" + std::to_string(data));
    if (message == kNest && id == 1) SendMessageW(window, kPing, 0, 0);
  }
  return call_next_proc(window, message, wparam, lparam) + (message == kPing ? 1 : 0);
}

// Takes itself out while handling a message, then passes the message on.
LRESULT CALLBACK leaving_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                              DWORD_PTR) {
  if (message == kPing) {
    seen.push_back("leaving");
    EXPECT_TRUE(remove_subclass(window, leaving_proc, id));
  }
  return call_next_proc(window, message, wparam, lparam);
}

LRESULT CALLBACK foreign_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kPing) seen.push_back("foreign");
  const auto next = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_USERDATA));
  return CallWindowProcW(next, window, message, wparam, lparam);
}

int destroyed_links = 0;
LRESULT CALLBACK counting_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                               DWORD_PTR) {
  if (message == WM_NCDESTROY) ++destroyed_links;
  return call_next_proc(window, message, wparam, lparam);
}

class SubclassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    seen.clear();
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = own_proc;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = L"SubclassTestWindow";
    RegisterClassW(&window_class);
    window_ = CreateWindowExW(0, L"SubclassTestWindow", L"", 0, 0, 0, 10, 10, HWND_MESSAGE, nullptr,
                              window_class.hInstance, nullptr);
    ASSERT_NE(window_, nullptr);
  }
  void TearDown() override {
    if (window_) DestroyWindow(window_);
  }
  LRESULT ping() {
    seen.clear();
    return SendMessageW(window_, kPing, 0, 0);
  }
  LONG_PTR window_proc() const { return GetWindowLongPtrW(window_, GWLP_WNDPROC); }

  HWND window_ = nullptr;
};

TEST_F(SubclassTest, NewestLinkRunsFirstAndTheWindowsOwnProcedureLast) {
  ASSERT_TRUE(set_subclass(window_, link_proc, 1, 10));
  ASSERT_TRUE(set_subclass(window_, link_proc, 2, 20));
  EXPECT_EQ(ping(), 102);
  EXPECT_EQ(seen, (std::vector<std::string>{"link2:20", "link1:10", "own"}));

  // The same procedure and id again changes only the reference data.
  ASSERT_TRUE(set_subclass(window_, link_proc, 1, 11));
  EXPECT_EQ(ping(), 102);
  EXPECT_EQ(seen, (std::vector<std::string>{"link2:20", "link1:11", "own"}));
}

TEST_F(SubclassTest, RemovingTheLastLinkGivesTheWindowItsOwnProcedureBack) {
  const LONG_PTR own = window_proc();
  ASSERT_TRUE(set_subclass(window_, link_proc, 1, 0));
  ASSERT_TRUE(set_subclass(window_, link_proc, 2, 0));
  EXPECT_NE(window_proc(), own);
  EXPECT_TRUE(remove_subclass(window_, link_proc, 1));
  EXPECT_FALSE(remove_subclass(window_, link_proc, 1));
  EXPECT_EQ(ping(), 101);
  EXPECT_EQ(seen, (std::vector<std::string>{"link2:0", "own"}));
  EXPECT_TRUE(remove_subclass(window_, link_proc, 2));
  EXPECT_EQ(window_proc(), own);
  EXPECT_EQ(ping(), 100);
  EXPECT_EQ(seen, std::vector<std::string>{"own"});
}

TEST_F(SubclassTest, ALinkTakingItselfOutPassesThatMessageOnAndMissesTheNext) {
  ASSERT_TRUE(set_subclass(window_, link_proc, 1, 0));
  ASSERT_TRUE(set_subclass(window_, leaving_proc, 7, 0));
  ASSERT_TRUE(set_subclass(window_, link_proc, 3, 0));
  EXPECT_EQ(ping(), 102);
  EXPECT_EQ(seen, (std::vector<std::string>{"link3:0", "leaving", "link1:0", "own"}));
  EXPECT_EQ(ping(), 102);
  EXPECT_EQ(seen, (std::vector<std::string>{"link3:0", "link1:0", "own"}));
}

TEST_F(SubclassTest, AMessageSentWhileOneRunsGoesThroughTheWholeChain) {
  ASSERT_TRUE(set_subclass(window_, link_proc, 1, 0));
  ASSERT_TRUE(set_subclass(window_, link_proc, 2, 0));
  seen.clear();
  EXPECT_EQ(SendMessageW(window_, kNest, 0, 0), 100);
  // The outer message goes on to the window's own procedure after the nested one is done.
  EXPECT_EQ(seen,
            (std::vector<std::string>{"link2:0", "link1:0", "link2:0", "link1:0", "own", "own"}));
}

TEST_F(SubclassTest, AWindowSubclassedAgainByOthersKeepsBothChains) {
  const LONG_PTR own = window_proc();
  ASSERT_TRUE(set_subclass(window_, link_proc, 1, 0));
  const LONG_PTR ours = window_proc();
  SetWindowLongPtrW(window_, GWLP_USERDATA, ours);
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(foreign_proc));
  ASSERT_TRUE(set_subclass(window_, link_proc, 2, 0));
  EXPECT_EQ(ping(), 102);
  EXPECT_EQ(seen, (std::vector<std::string>{"foreign", "link2:0", "link1:0", "own"}));

  // Ours cannot be unhooked from beneath the other one: it stays, passing messages through.
  EXPECT_TRUE(remove_subclass(window_, link_proc, 1));
  EXPECT_TRUE(remove_subclass(window_, link_proc, 2));
  EXPECT_EQ(window_proc(), reinterpret_cast<LONG_PTR>(foreign_proc));
  EXPECT_EQ(ping(), 100);
  EXPECT_EQ(seen, (std::vector<std::string>{"foreign", "own"}));
  SetWindowLongPtrW(window_, GWLP_WNDPROC, ours);
  EXPECT_NE(own, ours);
}

TEST_F(SubclassTest, TheChainEndsWithItsWindow) {
  destroyed_links = 0;
  ASSERT_TRUE(set_subclass(window_, counting_proc, 1, 0));
  ASSERT_TRUE(set_subclass(window_, counting_proc, 2, 0));
  HWND gone = std::exchange(window_, nullptr);
  ASSERT_TRUE(DestroyWindow(gone));
  EXPECT_EQ(destroyed_links, 2);
  EXPECT_FALSE(remove_subclass(gone, counting_proc, 1));
  EXPECT_FALSE(set_subclass(gone, counting_proc, 1, 0));
}

TEST_F(SubclassTest, OnlyTheWindowsOwnThreadMaySubclassIt) {
  bool done = true;
  std::thread other([&] { done = set_subclass(window_, link_proc, 1, 0); });
  other.join();
  EXPECT_FALSE(done);
  EXPECT_FALSE(set_subclass(nullptr, link_proc, 1, 0));
  EXPECT_FALSE(set_subclass(window_, nullptr, 1, 0));
  EXPECT_EQ(ping(), 100);
  EXPECT_EQ(seen, std::vector<std::string>{"own"});
}

TEST_F(SubclassTest, PassingOnOutsideAMessageReachesTheWindowsOwnProcedure) {
  ASSERT_TRUE(set_subclass(window_, link_proc, 1, 0));
  seen.clear();
  EXPECT_EQ(call_next_proc(window_, kPing, 0, 0), 100);
  EXPECT_EQ(seen, std::vector<std::string>{"own"});
  // A window without a chain gets the default procedure.
  HWND plain = CreateWindowExW(0, L"SubclassTestWindow", L"", 0, 0, 0, 1, 1, HWND_MESSAGE, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(plain, nullptr);
  seen.clear();
  EXPECT_EQ(call_next_proc(plain, kPing, 0, 0), 0);
  EXPECT_TRUE(seen.empty());
  DestroyWindow(plain);
}

}  // namespace
}  // namespace tandrel
