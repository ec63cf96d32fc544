// Moving a history that is not usable out of the way, so that nothing of it is lost and a new
// history can start at its path.
#pragma once

#include <string>

namespace zu::history {

// Renames path to path.corrupt-YYYYMMDD-HHMMSS (a number after it when that is taken), with its
// write-ahead log. Empty when done, else why not; movedTo gets the new name.
std::string setAside(const std::string& path, std::string& movedTo);

}  // namespace zu::history
