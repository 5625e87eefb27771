#include "ui/handlers.h"

#include "ui/skin/skin.h"

namespace tandrel {

// The menu items' handlers open web pages (actions.cpp).

void on_main_window_created() {
  set_control_skin(1);  // blue
}

}  // namespace tandrel
