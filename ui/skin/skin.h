// The control skin: flat controls in a colour scheme, painted in place of the system's theme.
#pragma once

namespace tandrel {

// 1 blue, 2 olive green, 3 silver: takes in every existing and later standard control of the
// calling thread (switching on again takes each control in once); any other value gives every
// control its own painting back and stops watching. Returns the number of controls taken in:
// 0 after switching off.
int set_control_skin(int scheme);

}  // namespace tandrel
