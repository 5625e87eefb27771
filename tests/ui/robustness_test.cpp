// The real tandrel.exe under hostile input and long use: pasted tooth counts that are huge, in
// full-width forms, outside code page 936 or turning into odd byte sequences there must give
// the core's results; a thousand calculations and a hundred information boxes must leave the
// process's GDI and USER objects, windows and memory where they were.
//
// Not named *_test.cpp: those go into ui_tests; this binary also links the core.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/control_texts.h"
#include "calc/pulley.h"
#include "gui_driver/gui_driver.h"
#include "tests/ui/harness.h"
#include "tests/ui/process_resources.h"
#include "win/code_page.h"

namespace tandrel::gui_test {
namespace {

constexpr const auto& kResultBoxes = control::results;
using Results = std::array<std::wstring, 5>;

// A per-click leak of a single object shows as +1000 after the long runs; a few objects of
// slack let caches of the system's own settle.
constexpr long kObjectSlack = 10;
// Less than 1 MiB over 1000 runs: a leak of about 1 KiB per calculation already fails.
constexpr SIZE_T kMemorySlack = 1024 * 1024;

// What the window's read_text makes of a box's text and the core computes from it, turned back
// into the box texts the window would show.
Results core_results(std::wstring_view tooth_count, std::string_view profile) {
  ControlTexts texts;
  texts.write_text(control::tooth_count, to_code_page_936(tooth_count));
  texts.write_text(control::profile, profile);
  calculate_pulley(texts);
  Results results;
  for (std::size_t i = 0; i < kResultBoxes.size(); ++i) {
    results[i] = from_code_page_936(texts.read_text(kResultBoxes[i]));
  }
  return results;
}

Results shown_results(const App& app) {
  Results results;
  for (std::size_t i = 0; i < kResultBoxes.size(); ++i) results[i] = app.text(kResultBoxes[i]);
  return results;
}

std::string describe(const Results& results) {
  std::string text;
  for (const std::wstring& result : results) {
    text += '[';
    text += utf8(result);
    text += "] ";
  }
  return text;
}

// WM_SETTEXT works across processes; the disabled result boxes take no input to clear them.
// False when the program did not take the text within `timeout` (busy laying out a long text).
bool set_text(HWND window, std::wstring_view text,
              std::chrono::milliseconds timeout = std::chrono::milliseconds(2000)) {
  const std::wstring copy(text);
  DWORD_PTR answer = 0;
  return SendMessageTimeoutW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(copy.c_str()),
                             SMTO_NORMAL, static_cast<UINT>(timeout.count()), &answer) != 0;
}

// Empties the focused edit field with the keyboard: Ctrl+A is a menu shortcut here.
void clear_field() {
  press_key(VK_END);
  press_key(VK_HOME, false, true);
  press_key(VK_DELETE);
}

std::wstring repeated(std::wstring_view unit, std::size_t length) {
  std::wstring text;
  while (text.size() < length) text += unit;
  text.resize(length);
  return text;
}

void report(const char* label, const ResourceCounts& counts) {
  std::cout << label << ": " << counts.describe() << std::endl;
}

// Each measure the platform provides must stay where it was; Wine provides the GDI handle table,
// the windows and the memory walk, Windows also GetGuiResources and the handle count.
void expect_steady(const ResourceCounts& before, const ResourceCounts& after) {
  const auto grown = [](auto from, auto to) {
    return static_cast<long long>(to) - static_cast<long long>(from);
  };
  EXPECT_GE(before.gdi_table, 0) << "the GDI handle table could not be read";
  EXPECT_LE(grown(before.gdi_table, after.gdi_table), kObjectSlack) << "GDI objects";
  if (before.gdi_objects != 0) {
    EXPECT_LE(grown(before.gdi_objects, after.gdi_objects), kObjectSlack) << "GetGuiResources GDI";
  }
  if (before.user_objects != 0) {
    EXPECT_LE(grown(before.user_objects, after.user_objects), kObjectSlack)
        << "GetGuiResources USER";
  }
  if (before.handles != 0) {
    EXPECT_LE(grown(before.handles, after.handles), kObjectSlack) << "kernel handles";
  }
  EXPECT_EQ(after.windows, before.windows) << "windows of the process";
  EXPECT_GT(before.private_bytes, 0u) << "no private memory seen";
  EXPECT_LT(grown(before.private_bytes, after.private_bytes), static_cast<long long>(kMemorySlack))
      << "private memory";
}

// Without a window manager on the test display, Wine waits 2 s for every hidden dialog to be
// confirmed withdrawn, which no one confirms: a hundred information boxes would take minutes.
// The tests run a copy of tandrel.exe under a name of its own (see robustness.cmake), whose
// windows Wine is told to place itself, so that this does not touch the other GUI tests.
class UnmanagedWindows : public testing::Environment {
 public:
  void SetUp() override {
    std::wstring key = L"Software\\Wine\\AppDefaults\\";
    const std::string_view program = TANDREL_EXE;
    const std::string name(program.substr(program.find_last_of('/') + 1));
    key.append(name.begin(), name.end()).append(L"\\X11 Driver");
    RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), L"Managed", REG_SZ, L"N", 2 * sizeof(wchar_t));
  }
};
[[maybe_unused]] testing::Environment* const unmanaged_windows =
    testing::AddGlobalTestEnvironment(new UnmanagedWindows);

// The measuring itself: under Wine most counters answer 0, so the test first shows that the
// ones it relies on see objects come and go.
TEST(ResourceCounting, SeesObjectsComeAndGo) {
  const ProcessResources self(GetCurrentProcessId());
  ASSERT_TRUE(self.is_open());
  // The thread's first window brings windows of the system's own (an input method window).
  DestroyWindow(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr));
  const ResourceCounts before = self.counts();
  report("this process", before);
  ASSERT_GE(before.gdi_table, 0) << "the GDI handle table could not be read";
  std::vector<HBRUSH> brushes;
  for (int i = 0; i < 40; ++i) brushes.push_back(CreateSolidBrush(RGB(i, 0, 0)));
  HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  std::vector<char*> blocks;
  for (int i = 0; i < 64; ++i) {
    blocks.push_back(static_cast<char*>(
        VirtualAlloc(nullptr, 64 * 1024, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)));
  }
  const ResourceCounts during = self.counts();
  EXPECT_GE(during.gdi_table, before.gdi_table + 40);
  EXPECT_GE(during.windows, before.windows + 1);  // with an input method window, maybe
  EXPECT_GE(during.private_bytes, before.private_bytes + 64 * 64 * 1024);
  for (char* block : blocks) VirtualFree(block, 0, MEM_RELEASE);
  DestroyWindow(window);
  for (HBRUSH brush : brushes) DeleteObject(brush);
  const ResourceCounts after = self.counts();
  EXPECT_LE(after.gdi_table, before.gdi_table + 2);  // the window's own may stay cached
  EXPECT_EQ(after.windows, before.windows);
}

struct PastedText {
  const char* why;
  std::wstring text;
};

std::vector<PastedText> pasted_texts() {
  constexpr std::size_t kLong = 100'000;
  constexpr std::size_t kLongDigits = 40'000;
  return {
      // Long texts: the box has no length limit and the reading no digit limit.
      {"40,000 nines: past the largest double", std::wstring(kLongDigits, L'9')},
      {"40,000 characters: zeros before 21", std::wstring(kLongDigits - 2, L'0').append(L"21")},
      {"40,000 characters: 21 and a long fraction",
       std::wstring(L"21.").append(kLongDigits - 4, L'0').append(L"1")},
      {"100,000 characters of mixed text",
       repeated(L"12-3.4e5 齿数ab２１\x20AC\xD83D\xDE00", kLong)},
      // Full-width forms, which code page 936 writes as A3 xx and A1 A1.
      {"full-width digits", L"２１"},
      {"full-width sign, digits and point", L"－２１．５"},
      {"ideographic space before full-width digits", L"\x3000２０"},
      {"full-width and ASCII digits mixed", L"２1"},
      // Outside code page 936: the conversion puts '?' (or a look-alike) in their place.
      {"emoji before the digits",
       L"\xD83D\xDE00"
       L"21"},
      {"emoji after the digits", L"21\xD83D\xDE00"},
      {"emoji between the digits",
       L"2\xD83D\xDE00"
       L"1"},
      {"lone high surrogate before the digits",
       L"\xD800"
       L"21"},
      {"superscript two, which becomes the digit 2",
       L"\x00B2"
       L"1"},
      {"y with diaeresis",
       L"\x00FF"
       L"21"},
      // Characters that become a single byte of 0x80 or above, which the core takes as the
      // lead byte of a two-byte character, or pairs with an ASCII trail byte.
      {"euro sign (byte 80) before the digits",
       L"\x20AC"
       L"21"},
      {"euro sign at the end: a lone lead byte", L"21\x20AC"},
      {"euro sign between the digits",
       L"2\x20AC"
       L"1"},
      {"U+F8F5 (byte FF) before the digits",
       L"\xF8F5"
       L"21"},
      {"U+F8F5 at the end", L"21\xF8F5"},
      {"euro sign before full-width digits",
       L"\x20AC"
       L"２１"},
      {"private-use character becoming A3 A0, next to the full-width block",
       L"\xE5E5"
       L"21"},
      {"character with an ASCII trail byte (81 40)",
       L"\x4E02"
       L"21"},
  };
}

// A box holding a long run of digits is slow under Wine: its edit control lays the whole line
// out with Uniscribe at every change and at the next paint, and Wine's bidi pass (resolveWeak)
// is quadratic in a run of digits, which are weak characters. On two loaded cores a paste of
// 100,000 digits kept the program busy for 35 to 46 s, one of 40,000 digits for 3 to 5 s (and
// as long again at the paint that follows). Meanwhile the program takes no message, so after
// 5 s Wine counts it as hung and the reads give up at once: the harness reports "no answer"
// then, never a text, and the waits around a long text allow for two layouts on a loaded
// machine.
constexpr std::chrono::milliseconds kLongTextTimeout{60000};

TEST(PastedToothCount, ComputesTheCoresResult) {
  App app;
  ASSERT_NE(app.window(), nullptr);
  const std::string profile = to_code_page_936(app.text(control::profile));
  const auto each_click = kLongTextTimeout / 3;
  for (const PastedText& pasted : pasted_texts()) {
    SCOPED_TRACE(pasted.why);
    ASSERT_TRUE(click_until(
        app.control(control::tooth_count),
        [&] { return app.focused_control() == control::tooth_count; }, 3, each_click))
        << "focus on " << app.focused_control();
    clear_field();
    ASSERT_TRUE(
        wait_until([&] { return app.text_length(control::tooth_count) == 0u; }, kLongTextTimeout))
        << "the box was not emptied";
    ASSERT_TRUE(set_clipboard_text(pasted.text));
    press_key('V', true);
    // The length, not the text: a long text is not copied across at every poll.
    std::optional<std::size_t> length;
    ASSERT_TRUE(wait_until(
        [&] {
          length = app.text_length(control::tooth_count);
          return length == pasted.text.size();
        },
        kLongTextTimeout))
        << "the box holds " << (length ? std::to_string(*length) : "(no answer)") << " of the "
        << pasted.text.size() << " pasted characters";
    const auto shown = app.answered_text(control::tooth_count);
    ASSERT_TRUE(shown) << "the box did not answer";
    EXPECT_TRUE(*shown == pasted.text) << "the box changed the text";

    // Emptied first, so that the results shown are this calculation's.
    for (std::string_view box : kResultBoxes) {
      ASSERT_TRUE(set_text(app.control(box), L"?", kLongTextTimeout)) << box << " kept its text";
    }
    const Results expected = core_results(*shown, profile);
    EXPECT_TRUE(click_until(
        app.control(control::start_button), [&] { return shown_results(app) == expected; }, 3,
        each_click))
        << "shown " << describe(shown_results(app)) << "\nexpected " << describe(expected);
    ASSERT_TRUE(IsWindow(app.window())) << "the program is gone";
    EXPECT_EQ(app.dialog(), nullptr);
  }
}

// A tooth count on either side of 20 teeth, so that all five results change with every run.
std::wstring tooth_count_for(int run) {
  return std::to_wstring(run % 2 == 0 ? 1 + (run / 2) % 20 : 21 + (run * 7) % 180);
}

TEST(ManyCalculations, LeaveObjectsAndMemorySteady) {
  constexpr int kWarmUp = 50;
  constexpr int kRuns = 1000;
  constexpr std::array<std::wstring_view, 4> kProfiles{L"T2.5", L"T5", L"T10", L"T20"};
  App app;
  ASSERT_NE(app.window(), nullptr);
  const ProcessResources process(app.process_id());
  ASSERT_TRUE(process.is_open()) << "OpenProcess failed, error " << GetLastError();

  // The texts are set by message and only the button is worked with real input: what this
  // measures is the calculation's and the repaint's footprint, not typing. The focus stays on
  // 按钮1, so no modifier key is involved.
  const auto on_button = [&] { return app.focused_control() == control::start_button; };
  set_text(app.control(control::tooth_count),
           L"1");  // an empty count would open the information box
  ASSERT_TRUE(click_until(app.control(control::start_button), on_button));
  ResourceCounts before;
  for (int run = 0; run < kWarmUp + kRuns; ++run) {
    if (run == kWarmUp) before = process.counts();
    if (run % 10 == 0) {
      set_text(app.control(control::profile), kProfiles[static_cast<std::size_t>(run / 10) % 4]);
    }
    const std::wstring count = tooth_count_for(run);
    set_text(app.control(control::tooth_count), count);
    const Results expected = core_results(count, to_code_page_936(app.text(control::profile)));
    const auto shows_expected = [&] { return shown_results(app) == expected; };
    // Half the runs click the button, half press Space on it. The clicks take turns between
    // its upper and lower half, so that two of them never make a double click.
    bool shown = false;
    if (run % 2 == 1) {
      RECT button{};
      GetWindowRect(app.control(control::start_button), &button);
      const int height = button.bottom - button.top;
      const POINT point{(button.left + button.right) / 2,
                        button.top + (run % 4 == 1 ? height / 4 : height * 3 / 4)};
      for (int attempt = 0; attempt < 3 && !shown; ++attempt) {
        click_at(point);
        shown = wait_until(shows_expected, std::chrono::milliseconds(3000));
      }
    } else {
      press_key(VK_SPACE);
      shown = wait_until(shows_expected);
    }
    ASSERT_TRUE(shown) << "run " << run << " (" << utf8(count) << "): shown "
                       << describe(shown_results(app)) << "\nexpected " << describe(expected);
  }
  const ResourceCounts after = process.counts();
  report("after the warm-up", before);
  report("after 1000 more", after);
  expect_steady(before, after);
}

TEST(InfoBoxRepeated, LeavesNothingBehind) {
  constexpr int kWarmUp = 5;
  constexpr int kRuns = 100;
  App app;
  ASSERT_NE(app.window(), nullptr);
  const ProcessResources process(app.process_id());
  ASSERT_TRUE(process.is_open()) << "OpenProcess failed, error " << GetLastError();
  ASSERT_EQ(app.text(control::tooth_count), L"");  // empty from the start
  press_key(VK_TAB);                               // from 节距框 to 按钮1
  ASSERT_TRUE(wait_until([&] { return app.focused_control() == control::start_button; }));

  ResourceCounts before;
  std::vector<HWND> windows_before;
  for (int run = 0; run < kWarmUp + kRuns; ++run) {
    if (run == kWarmUp) {
      before = process.counts();
      windows_before = process.top_level_windows();
    }
    // Half the boxes are opened by a click and closed with OK, half by Space and Enter.
    const bool by_mouse = run % 2 == 0;
    HWND box = nullptr;
    const auto box_open = [&] { return (box = app.dialog()) != nullptr; };
    bool opened = false;
    if (by_mouse) {
      opened = click_until(app.control(control::start_button), box_open);
    } else {
      opened = press_until(VK_SPACE, box_open);
    }
    ASSERT_TRUE(opened) << "run " << run << ": no information box";
    EXPECT_FALSE(IsWindowEnabled(app.window())) << "run " << run;
    if (by_mouse) {
      HWND ok = GetDlgItem(box, IDOK);
      ASSERT_NE(ok, nullptr) << "run " << run;
      click_until(ok, [&] { return app.dialog() == nullptr; });
    } else {
      ASSERT_TRUE(wait_until([&] { return GetForegroundWindow() == box; })) << "run " << run;
      press_key(VK_RETURN);
    }
    ASSERT_TRUE(wait_until([&] { return app.dialog() == nullptr; }))
        << "run " << run << ": the box stayed open";
    ASSERT_TRUE(wait_until([&] { return IsWindowEnabled(app.window()) != FALSE; }))
        << "run " << run << ": the main window stayed disabled";
    // Nothing is active once the box has gone (see InfoBoxFocus below): a click on the
    // window's background activates it, which gives 按钮1 its focus back.
    // Two spots, so that two clicks in a row are never a double click.
    click_at(app.client_to_screen({10, run % 2 == 0 ? 150 : 250}));
    ASSERT_TRUE(wait_until([&] { return app.focused_control() == control::start_button; }))
        << "run " << run << ": focus on " << app.focused_control();
  }
  const ResourceCounts after = process.counts();
  report("after the warm-up", before);
  report("after 100 boxes", after);
  expect_steady(before, after);

  // The same windows, in whatever stacking order the boxes left them.
  std::vector<HWND> windows_after = process.top_level_windows();
  std::sort(windows_before.begin(), windows_before.end());
  std::sort(windows_after.begin(), windows_after.end());
  EXPECT_EQ(windows_after, windows_before) << "top-level windows came or went";
  for (HWND window : windows_after) EXPECT_FALSE(gui_driver::is_dialog(window)) << "a box is left";
  EXPECT_TRUE(IsWindowEnabled(app.window()));
  for (std::string_view box : kResultBoxes) EXPECT_EQ(app.text(box), L"") << box;
}

// After the box for an empty tooth count the user goes on typing: the window that was active
// must be active again, with the keyboard where it was.
TEST(InfoBoxFocus, ClosingTheBoxGivesTheWindowBackTheKeyboard) {
  App app;
  ASSERT_NE(app.window(), nullptr);
  press_key(VK_TAB);  // from 节距框 to 按钮1
  ASSERT_TRUE(wait_until([&] { return app.focused_control() == control::start_button; }));
  press_key(VK_SPACE);
  HWND box = nullptr;
  ASSERT_TRUE(wait_until([&] { return (box = app.dialog()) != nullptr; }));
  ASSERT_TRUE(wait_until([&] { return GetForegroundWindow() == box; }));
  press_key(VK_RETURN);
  ASSERT_TRUE(wait_until([&] { return app.dialog() == nullptr; }));
  EXPECT_TRUE(wait_until([&] { return GetForegroundWindow() == app.window(); },
                         std::chrono::milliseconds(3000)))
      << "active now: " << GetForegroundWindow();
  // The foreground changes in the server before the program's WM_ACTIVATE gives the button its
  // focus back: seen from here, the window is active a moment before the focus is in it.
  EXPECT_TRUE(wait_until([&] { return app.focused_control() == control::start_button; }))
      << "focus on " << app.focused_control();
}

}  // namespace
}  // namespace tandrel::gui_test
