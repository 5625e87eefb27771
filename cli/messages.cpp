#include "cli/messages.h"

#include <cstdio>

#include "cli/language.h"

namespace tandrel::cli {
namespace {

void print_line(std::string_view prefix, std::string_view message) {
  std::string line;
  line.reserve(prefix.size() + message.size() + 1);
  line.append(prefix).append(message).push_back('\n');
  // Whatever went to stdout comes first.
  std::fflush(stdout);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void print_error(std::string_view message) {
  print_line("tandrel-calc: ", message);
}

void print_warning(std::string_view message) {
  print_line("tandrel-calc: ", in_language({MessageId::warning, {std::string(message)}}));
}

}  // namespace tandrel::cli
