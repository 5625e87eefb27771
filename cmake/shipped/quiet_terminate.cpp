// The shipped executables end on an unhandled exception as the default handler does, with
// abort(), but without its message: that handler names the exception through the C++
// demangler and the C library's printf, a fifth of a small executable, and a window program
// has no console to show the message on anyway. Linked before the C++ library, this
// definition is the one the linker takes.
#include <cstdlib>
#include <exception>

namespace __gnu_cxx {

void __verbose_terminate_handler() {
  std::abort();
}

}  // namespace __gnu_cxx
