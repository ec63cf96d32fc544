// Which file to open for a bundled data file: the current folder first, then the data folder
// installed beside the program. Names the learner typed are never redirected; a keyboard given by
// name (uk, us) is looked up the same way.
#pragma once

#include <string>

namespace zu {

// The name to open for `name`: as given when the command line named it, when it is not one of
// the bundled files or when it exists in the current folder; otherwise the path into
// `dataFolder` if the file is there.
std::string dataFileName(const std::string& name, bool namedOnCommandLine, const std::string& dataFolder);

// Whether the bundled file `name`, not named on the command line, is read from the current
// folder: the setting where data and record live in one folder.
bool defaultFileHere(const std::string& name, bool namedOnCommandLine);

// A keyboard argument holding a '/' or ending in ".key" is a template file; anything else names
// a keyboard.
bool isTemplateFileName(const std::string& keyboard);

// The template file to read for a keyboard argument: a template file name as dataFileName gives
// it; a keyboard name as NAME.key from the current folder, else from `dataFolder`. A name no file
// answers to comes back as it is, and the intro then gives the template error naming it.
std::string keyboardTemplateFile(const std::string& keyboard, bool namedOnCommandLine, const std::string& dataFolder);

// The installed data folder, found from the running executable; empty when that cannot be read.
std::string installedDataFolder();

// The name to open for the game text, which no command-line argument names.
std::string gameTextFileName();

}  // namespace zu
