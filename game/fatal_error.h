// The end of the program after a programming error such as misuse of a list: the report goes to
// standard error and the exit status is -1 (255). Whoever holds the terminal gives it back first.
#pragma once

#include <string>

namespace zu {

inline constexpr int fatalStatus = 255;

// The report as it reaches standard error.
std::string fatalErrorReport(const char* message);
// The report on standard error and the end of the program, for code that holds no terminal.
[[noreturn]] void fatalError(const char* message);

}  // namespace zu
