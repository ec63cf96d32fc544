// Text from files and names (a file name, a database's error) made safe to write to a terminal as
// a line of its own: control codes and bytes that are not UTF-8 text are shown as \xHH instead of
// acting on the terminal.
#pragma once

#include <string>
#include <string_view>

namespace zu {

// Printable ASCII and UTF-8 characters from U+00A0 up stay as they are; every other byte (C0
// controls, DEL, the C1 controls' UTF-8, a byte of no valid sequence) becomes \xHH.
std::string terminalSafe(std::string_view text);

}  // namespace zu
