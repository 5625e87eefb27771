// The control skin on the real main window: colours read from the screen in the states that
// matter, with real mouse input.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "tests/ui/harness.h"
#include "tests/ui/skin_colours.h"

namespace tandrel::gui_test {
namespace {

using namespace skin_colours;

RECT outer(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r;
}

// A pixel of a control in its window coordinates (frame included).
COLORREF at(HWND window, int x, int y) {
  const RECT r = outer(window);
  return screen_pixel({r.left + x, r.top + y});
}

class MainWindowSkinTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(app_.window(), nullptr); }

  void park_mouse() {
    const RECT r = outer(app_.window());
    move_mouse({r.right + 30, r.bottom + 30});
  }

  testing::AssertionResult band_is(const Band& band) {
    HWND button = app_.control(control::start_button);
    const RECT r = outer(button);
    const int w = r.right - r.left, h = r.bottom - r.top;
    if (wait_until([&] {
          return at(button, w / 2, 0) == kButtonFrame &&
                 close_to(at(button, w / 2, 1), band.top, 6) &&
                 close_to(at(button, w / 2, h - 2), band.bottom, 10);
        })) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "expected the " << band.name << " band of 按钮1; frame " << show(at(button, w / 2, 0))
           << " top " << show(at(button, w / 2, 1)) << " bottom " << show(at(button, w / 2, h - 2));
  }

  testing::AssertionResult frame_is(std::string_view name, COLORREF outside, COLORREF inside) {
    HWND box = app_.control(name);
    const RECT r = outer(box);
    const int w = r.right - r.left, h = r.bottom - r.top;
    const POINT probes[4][2] = {{{w / 2, 0}, {w / 2, 1}},
                                {{w / 2, h - 1}, {w / 2, h - 2}},
                                {{0, h / 2}, {1, h / 2}},
                                {{w - 1, h / 2}, {w - 2, h / 2}}};
    auto matches = [&](const auto& p) {
      return at(box, p[0].x, p[0].y) == outside && at(box, p[1].x, p[1].y) == inside;
    };
    // The first paint may still be on its way.
    wait_until([&] { return std::all_of(std::begin(probes), std::end(probes), matches); });
    for (const auto& p : probes) {
      const COLORREF o = at(box, p[0].x, p[0].y), i = at(box, p[1].x, p[1].y);
      if (o != outside || i != inside) {
        return testing::AssertionFailure()
               << "frame of " << name << ": " << show(o) << " " << show(i) << ", expected "
               << show(outside) << " " << show(inside);
      }
    }
    return testing::AssertionSuccess();
  }

  App app_;
};

TEST_F(MainWindowSkinTest, ButtonBandFollowsTheMouseAndTheFocus) {
  park_mouse();
  EXPECT_TRUE(band_is(kNormal));
  HWND button = app_.control(control::start_button);
  const RECT r = outer(button);
  move_mouse({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  EXPECT_TRUE(band_is(kHot));
  park_mouse();
  EXPECT_TRUE(band_is(kNormal));
  // Focused by the keyboard: Tab from 节距框, where the focus starts.
  press_key(VK_TAB);
  ASSERT_TRUE(wait_until([&] { return app_.focused_control() == control::start_button; }));
  EXPECT_TRUE(band_is(kFocused));
}

TEST_F(MainWindowSkinTest, PressedButtonDarkensAndShiftsItsCaption) {
  HWND button = app_.control(control::start_button);
  const RECT r = outer(button);
  move_mouse({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  ASSERT_TRUE(band_is(kHot));
  INPUT down{};
  down.type = INPUT_MOUSE;
  down.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  SendInput(1, &down, sizeof down);
  EXPECT_TRUE(band_is(kPressed));
  // Released away from the button: no click, so no information box.
  park_mouse();
  INPUT up = down;
  up.mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(1, &up, sizeof up);
  EXPECT_TRUE(band_is(kFocused));
}

TEST_F(MainWindowSkinTest, EditAndGroupFrames) {
  EXPECT_TRUE(frame_is(control::tooth_count, kFieldFrame, GetSysColor(COLOR_WINDOW)));
  for (std::string_view result : control::results) {
    EXPECT_TRUE(frame_is(result, darkened_face(), GetSysColor(COLOR_BTNFACE)));
  }
  HWND group = app_.control(control::results_group);
  const RECT r = outer(group);
  wait_until([&] { return at(group, 0, (r.bottom - r.top) / 2) == kGroupFrame; });
  EXPECT_EQ(show(at(group, 0, (r.bottom - r.top) / 2)), show(kGroupFrame));
  EXPECT_EQ(show(at(group, r.right - r.left - 1, (r.bottom - r.top) / 2)), show(kGroupFrame));
  EXPECT_EQ(show(at(group, (r.right - r.left) / 2, r.bottom - r.top - 1)), show(kGroupFrame));
  EXPECT_EQ(show(at(app_.control(control::profile), 0, 8)), show(kFieldFrame));
}

}  // namespace
}  // namespace tandrel::gui_test
