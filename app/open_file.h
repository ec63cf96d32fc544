// Opening the learner's data files: only a regular file counts, since a folder opens and then
// fails to read, and a named pipe without a writer would block the open for ever.
#pragma once

#include <fstream>
#include <optional>
#include <string>

namespace zu {

// Closes stream and opens it for binary reading on name.
bool openRegularFile(std::ifstream& stream, const char* name);

// At most the first limit bytes of the regular file name; nothing when it cannot be opened.
std::optional<std::string> readFileStart(const char* name, std::size_t limit);

}  // namespace zu
