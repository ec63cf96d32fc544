// Which file to open for a bundled data file: the current folder first, then the data folder
// installed beside the program. Names the learner typed are never redirected.
#pragma once

#include <string>

namespace zu {

// The name to open for `name`: as given when the command line named it, when it is not one of
// the bundled files, when it exists in the current folder, or when the path into `dataFolder`
// would not fit a 63-character name field; otherwise the path into `dataFolder` if the file is
// there.
std::string dataFileName(const std::string& name, bool namedOnCommandLine, const std::string& dataFolder);

// The installed data folder, found from the running executable; empty when that cannot be read.
std::string installedDataFolder();

// The name to open for the game text, which no command-line argument names.
std::string gameTextFileName();

}  // namespace zu
