// Opening the learner's data files: only a regular file counts, since a folder opens and then
// fails to read, and a named pipe without a writer would block the open for ever.
#pragma once

#include <fstream>

namespace zu {

// Closes stream and opens it for binary reading on name.
bool openRegularFile(std::ifstream& stream, const char* name);

}  // namespace zu
