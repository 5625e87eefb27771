// Powers of ten as doubles, for the conversions that scale by them.
#pragma once

#include <cstdint>

namespace tandrel {

// 10^n as a double: exact up to 10^22, the nearest double (correctly rounded) up to 10^308,
// infinity beyond.
double power_of_ten(std::uint32_t n);

}  // namespace tandrel
