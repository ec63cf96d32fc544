// The end of the program after a programming error such as misuse of a list: the terminal is
// restored, the message goes to standard error, and the exit status is -1 (255).
#pragma once

namespace zu {

[[noreturn]] void fatalError(const char* message);

}  // namespace zu
