#include "cli/platform.h"

namespace tandrel::cli {

std::vector<std::string> program_arguments(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

bool arguments_are_bytes() {
  return true;
}

void prepare_output() {}

}  // namespace tandrel::cli
