// Where the record lives when no argument names it: beside the data in the current folder for the
// all-in-one-folder setting, else in the learner's state folder, so that the installed zu keeps one
// record whatever folder it is started from.
#pragma once

#include <string>

namespace zu {

// zu.rec in the current folder when it is there (a link counts, even a dangling one) or when
// `dataHere` (a data file was read from here by its default name); else zu.rec in stateFolder().
std::string defaultRecordFile(bool dataHere);

// $XDG_STATE_HOME/zu when that is an absolute path, else ~/.local/state/zu; empty when no home
// folder is known.
std::string stateFolder();

// Makes `folder` and whichever of the folders above it are missing, each with mode 0700 (less
// the umask): 0 when the folder is there, else the errno.
int makeFolders(const std::string& folder);

}  // namespace zu
