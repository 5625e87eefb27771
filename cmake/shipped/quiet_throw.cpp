// The shipped executables catch no exception, so every error the C++ library would throw from
// its containers and strings ends in the terminate handler's abort() (quiet_terminate.cpp).
// These definitions go there at once: the library's own ones construct the exceptions with
// their messages, which brings in a second, reference-counted std::string and its helpers, a
// tenth of the companion. Linked before the C++ library, they are the ones the linker takes.
#include <bits/functexcept.h>

#include <cstdlib>

namespace std {

void __throw_bad_exception() {
  std::abort();
}
void __throw_bad_alloc() {
  std::abort();
}
void __throw_bad_array_new_length() {
  std::abort();
}
void __throw_bad_cast() {
  std::abort();
}
void __throw_bad_typeid() {
  std::abort();
}
void __throw_logic_error(const char*) {
  std::abort();
}
void __throw_domain_error(const char*) {
  std::abort();
}
void __throw_invalid_argument(const char*) {
  std::abort();
}
void __throw_length_error(const char*) {
  std::abort();
}
void __throw_out_of_range(const char*) {
  std::abort();
}
void __throw_out_of_range_fmt(const char*, ...) {
  std::abort();
}
void __throw_runtime_error(const char*) {
  std::abort();
}
void __throw_range_error(const char*) {
  std::abort();
}
void __throw_overflow_error(const char*) {
  std::abort();
}
void __throw_underflow_error(const char*) {
  std::abort();
}

}  // namespace std
