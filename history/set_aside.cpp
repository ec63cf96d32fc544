// The log goes along with the file it belongs to: left behind, it would be read into the new one.
#include "history/set_aside.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace zu::history {
namespace {

bool exists(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

std::string asideName(const std::string& path) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    char stamp[32] = "0";
    if (localtime_r(&now, &local)) std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string name = path + ".corrupt-" + stamp;
    for (int n = 2; exists(name) || exists(name + "-wal"); ++n) name = path + ".corrupt-" + stamp + "-" + std::to_string(n);
    return name;
}

}  // namespace

std::string setAside(const std::string& path, std::string& movedTo) {
    movedTo = asideName(path);
    if (std::rename(path.c_str(), movedTo.c_str()) != 0) return std::strerror(errno);
    if (exists(path + "-wal")) std::rename((path + "-wal").c_str(), (movedTo + "-wal").c_str());
    std::remove((path + "-shm").c_str());
    return {};
}

}  // namespace zu::history
