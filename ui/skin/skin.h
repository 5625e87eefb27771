// The control skin: flat controls in a colour scheme, painted in place of the system's theme.
#pragma once

namespace tandrel {

// 1 blue, 2 olive green, 3 silver: takes in every existing and later standard control of the
// calling thread; any other value gives every control its own painting back.
int set_control_skin(int scheme);

}  // namespace tandrel
