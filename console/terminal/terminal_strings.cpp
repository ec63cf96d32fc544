// Padding in terminfo strings is $< followed by a number, optional * and /, and >.
#include "console/terminal/terminal_strings.h"

namespace zu::terminal {

// Scans the capability once from left to right, skipping each well-formed delay and copying every
// other byte, so "ab$<5/>c" comes out as "abc".
std::string withoutPadding(std::string_view capability) {
    std::string out;
    out.reserve(capability.size());
    std::size_t i = 0;
    while (i < capability.size()) {
        if (capability.compare(i, 2, "$<") == 0) {
            std::size_t end = capability.find('>', i + 2);
            std::string_view inside = capability.substr(i + 2, end == std::string_view::npos ? 0 : end - i - 2);
            // At least one digit is required, so "$<>" and "$<*>" stay as text, as does a "$<"
            // that is never closed.
            bool delay = end != std::string_view::npos && !inside.empty() &&
                         inside.find_first_not_of("0123456789.*/") == std::string_view::npos &&
                         inside.find_first_of("0123456789") != std::string_view::npos;
            if (delay) {
                i = end + 1;
                continue;
            }
        }
        // For a "$<" that is no delay, this copies just the '$'; the scan goes on at the '<'.
        out += capability[i++];
    }
    return out;
}

}  // namespace zu::terminal
