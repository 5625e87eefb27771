// What differs between the systems: where the arguments come from, how stdout takes bytes.
#pragma once

#include <string>
#include <vector>

namespace tandrel::cli {

// The arguments after the program name: on POSIX the bytes as given, on Windows the wide
// command line written as UTF-8.
std::vector<std::string> program_arguments(int argc, char** argv);

// False on Windows, whose command line holds characters, so --gbk has no bytes to take.
bool arguments_are_bytes();

// Makes stdout and stderr take the UTF-8 bytes unchanged.
void prepare_output();

}  // namespace tandrel::cli
