// Reports a programming error once the terminal is back in its normal state, so the text survives.
#include "game/fatal_error.h"

#include <iostream>
#include <string>

#include "console/console.h"

namespace zu {

void fatalError(const char* message) {
    std::cout.flush();
    endProgram(255, std::string("\n\nERROR: ") + message + "\nProgram aborted");
}

}  // namespace zu
