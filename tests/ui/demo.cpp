// Shows what the window does, as a user would: picks T5, types 21 teeth, clicks the button,
// then prints the five results and the window's place on the screen (for a screenshot).
// The program is left running.
#include <array>
#include <cstdio>
#include <string_view>

#include "tests/ui/harness.h"

namespace {

using namespace tandrel::gui_test;

// The result boxes with the symbols of their captions.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kResults{
    {{"节径框", "dj"}, {"外径框", "da"}, {"底径框", "df"}, {"槽底宽框", "br"}, {"全齿深框", "hg"}}};

bool shows(const App& app, std::string_view control, std::wstring_view text) {
  return wait_until([&] { return app.text(control) == text; });
}

}  // namespace

int main() {
  App app;
  if (!app.window()) return 1;
  const auto focused = [&](std::string_view name) {
    return click_until(app.control(name), [&] { return app.focused_control() == name; });
  };
  if (!focused("节距框")) return 1;
  press_key(VK_END);
  press_key(VK_HOME, false, true);
  type_text(L"T5");
  if (!focused("齿数框")) return 1;
  type_text(L"21");
  if (!shows(app, "节距框", L"T5") || !shows(app, "齿数框", L"21")) return 1;
  if (!click_until(app.control("按钮1"), [&] { return !app.text("全齿深框").empty(); })) return 1;
  move_mouse(app.client_to_screen({10, 150}));  // the hot button would be orange

  std::printf("T5, 21 teeth (start: %lld ms)\n", static_cast<long long>(app.start_time().count()));
  for (const auto& [box, symbol] : kResults) {
    std::printf("  %.*s %-3.*s %s\n", static_cast<int>(box.size()), box.data(),
                static_cast<int>(symbol.size()), symbol.data(), utf8(app.text(box)).c_str());
  }
  RECT rect{};
  GetWindowRect(app.window(), &rect);
  std::printf("window %ld %ld %ld %ld\n", rect.left, rect.top, rect.right - rect.left,
              rect.bottom - rect.top);
  std::fflush(stdout);
  app.leave_running();
  return 0;
}
