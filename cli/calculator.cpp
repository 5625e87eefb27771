#include "cli/calculator.h"

#include "encoding/cp936.h"

namespace tandrel::cli {

Calculator::Calculator(std::string_view profile) : run_(profile) {}

bool Calculator::compute(std::string_view teeth, std::string& message) {
  if (!run_.run(teeth)) {
    message = encoding::cp936_to_utf8(run_.info_text());
    return false;
  }
  count_size_ = static_cast<std::size_t>(write_real(text_to_real(teeth), count_) - count_);
  return true;
}

std::string_view Calculator::cell(std::size_t i) const {
  return i == 0 ? std::string_view(count_, count_size_) : run_.result(i - 1);
}

Row Calculator::row() const {
  Row row;
  for (std::size_t i = 0; i < row.size(); ++i) row[i] = encoding::cp936_to_utf8(cell(i));
  return row;
}

}  // namespace tandrel::cli
