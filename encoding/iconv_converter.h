// One iconv conversion descriptor, opened once and closed with its owner: the C library's fixed
// tables, independent of the locale.
#pragma once

#include <iconv.h>

#include <cerrno>
#include <string>
#include <string_view>

namespace tandrel::encoding::detail {

class IconvConverter {
 public:
  IconvConverter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
  ~IconvConverter() {
    if (valid()) iconv_close(handle_);
  }
  IconvConverter(const IconvConverter&) = delete;
  IconvConverter& operator=(const IconvConverter&) = delete;

  bool valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

  // Converts the whole input; on a sequence it cannot take, stops (false) when `replacement`
  // is empty, or writes `replacement` for one byte and goes on.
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

}  // namespace tandrel::encoding::detail
