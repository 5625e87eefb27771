// The program's frame: builds the main window and runs the event loop until it is closed.
#pragma once

namespace tandrel {

// 0 after the main window has been closed, -1 when it could not be created.
int program_start();

}  // namespace tandrel
