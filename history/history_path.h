// Where the history lives when the command line names no file: the learner's data folder as the
// XDG base directories define it.
#pragma once

#include <string>

namespace zu::history {

// $XDG_DATA_HOME/zu/history.db when that is an absolute path, else $HOME/.local/share/zu/history.db;
// empty when there is no home folder to go by.
std::string defaultHistoryPath();
// Makes the folders down to the file's own, the new ones readable by the learner alone. Empty when
// they are there, else why not.
std::string makeFoldersFor(const std::string& path);

}  // namespace zu::history
