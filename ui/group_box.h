// Group boxes pass their children's colour requests on to the main window and fill their
// inside with the colour the main window gives them.
#pragma once

#include <windows.h>

namespace tandrel {

void install_group_box_fill(HWND group_box);

}  // namespace tandrel
