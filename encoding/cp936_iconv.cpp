// glibc's iconv tables: fixed data, independent of the locale.
#include "encoding/cp936.h"
#include "encoding/iconv_converter.h"

namespace tandrel::encoding::detail {

bool system_utf8_to_cp936(std::string_view utf8, std::string& cp936) {
  static IconvConverter converter("CP936", "UTF-8");
  return converter.convert(utf8, cp936, {});
}

std::string system_cp936_to_utf8(std::string_view cp936) {
  static IconvConverter converter("UTF-8", "CP936");
  std::string utf8;
  converter.convert(cp936, utf8, "\xEF\xBF\xBD");
  return utf8;
}

}  // namespace tandrel::encoding::detail
