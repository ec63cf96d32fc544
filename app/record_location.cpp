// The state folder as the XDG base directory rules give it: a relative $XDG_STATE_HOME is ignored,
// and without $HOME the account's home folder is asked for.
#include "app/record_location.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace zu {
namespace {

constexpr const char* recordName = "zu.rec";

// Both sources must give an absolute path; an empty or relative $HOME falls through to the
// account's entry, and an empty result means neither served.
std::string homeFolder() {
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return home;
    const passwd* account = getpwuid(getuid());
    if (account && account->pw_dir && account->pw_dir[0] == '/') return account->pw_dir;
    return {};
}

}  // namespace

std::string defaultRecordFile(bool dataHere) {
    struct stat info {};
    bool recordHere = ::lstat(recordName, &info) == 0;
    if (recordHere || dataHere) return recordName;
    std::string folder = stateFolder();
    // With no home folder known, the current folder is the last resort.
    if (folder.empty()) return recordName;
    return folder + "/" + recordName;
}

std::string stateFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/') return std::string(state) + "/zu";
    std::string home = homeFolder();
    if (home.empty()) return {};
    // A home of "/" is dropped, giving "/.local/state/zu" rather than a path with two leading
    // slashes.
    return (home == "/" ? "" : home) + "/.local/state/zu";
}

// Works upwards until a folder exists, then makes the missing ones on the way back down; the first
// error stops it.
int makeFolders(const std::string& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
    std::size_t slash = folder.find_last_of('/');
    // A slash at position 0 has only the root above it, which ends the recursion.
    if (slash != std::string::npos && slash > 0)
        if (int error = makeFolders(folder.substr(0, slash))) return error;
    // EEXIST is no failure: another run may have made the folder since the stat.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return errno;
    return 0;
}

}  // namespace zu
