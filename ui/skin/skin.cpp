#include "ui/skin/skin.h"

namespace tandrel {

int set_control_skin(int scheme) { return scheme; }

}  // namespace tandrel
