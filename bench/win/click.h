// The time from a real click on 按钮1 to the five result boxes holding their new texts, and
// to those texts being on the screen.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace tandrel::bench {

struct ClickTimes {
  std::vector<double> texts_ms;    // all five texts readable with WM_GETTEXT
  std::vector<double> painted_ms;  // all five boxes changed on the screen
  int lost = 0;                    // clicks that changed nothing and were made again
};

// Types a tooth count and clicks 按钮1 `warmups + clicks` times in the running tandrel.exe's
// main window, alternating two counts whose five results all differ. Empty message on success.
std::string time_clicks(HWND main_window, int warmups, int clicks, ClickTimes& times);

}  // namespace tandrel::bench
