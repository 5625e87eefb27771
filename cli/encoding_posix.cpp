// glibc's iconv tables: fixed data, independent of the locale.
#include <iconv.h>

#include <cerrno>

#include "cli/encoding.h"

namespace tandrel::cli::detail {
namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
  ~Converter() {
    if (valid()) iconv_close(handle_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

  // Converts the whole input; on a sequence it cannot take, stops or replaces one byte.
  bool convert(std::string_view in, std::string& out, std::string_view replacement) {
    out.clear();
    if (!valid()) return false;
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    char* in_ptr = const_cast<char*>(in.data());
    size_t in_left = in.size();
    char buffer[256];
    while (in_left > 0) {
      char* out_ptr = buffer;
      size_t out_left = sizeof buffer;
      const size_t result = iconv(handle_, &in_ptr, &in_left, &out_ptr, &out_left);
      out.append(buffer, static_cast<size_t>(out_ptr - buffer));
      if (result != static_cast<size_t>(-1) || errno == E2BIG) continue;
      if (replacement.empty()) return false;
      out.append(replacement);
      ++in_ptr, --in_left;  // EILSEQ or a truncated sequence at the end
    }
    return true;
  }

 private:
  iconv_t handle_;
};

}  // namespace

bool system_utf8_to_cp936(std::string_view utf8, std::string& cp936) {
  static Converter converter("CP936", "UTF-8");
  return converter.convert(utf8, cp936, {});
}

std::string system_cp936_to_utf8(std::string_view cp936) {
  static Converter converter("UTF-8", "CP936");
  std::string utf8;
  converter.convert(cp936, utf8, "\xEF\xBF\xBD");
  return utf8;
}

}  // namespace tandrel::cli::detail
