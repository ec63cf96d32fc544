// The base directory from the environment, with the passwd entry as the last resort for HOME.
#include "history/history_path.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace zu::history {
namespace {

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir) return entry->pw_dir;
    return {};
}

}  // namespace

std::string defaultHistoryPath() {
    // XDG base folders must be absolute; a relative one is ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return std::string(data) + "/zu/history.db";
    std::string home = homeFolder();
    if (home.empty()) return {};
    return home + "/.local/share/zu/history.db";
}

std::string makeFoldersFor(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::filesystem::path made;
    for (const auto& part : folder) {
        made /= part;
        if (mkdir(made.c_str(), 0700) == 0) continue;
        if (errno != EEXIST) return made.string() + ": " + std::strerror(errno);
        struct stat info;
        if (stat(made.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return made.string() + ": not a folder";
    }
    return {};
}

}  // namespace zu::history
