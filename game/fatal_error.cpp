// The report of a programming error and the plain way out with it.
#include "game/fatal_error.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace zu {

std::string fatalErrorReport(const char* message) { return std::string("\n\nERROR: ") + message + "\nProgram aborted"; }

void fatalError(const char* message) {
    std::cout.flush();
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", fatalErrorReport(message).c_str());
    std::exit(fatalStatus);
}

}  // namespace zu
