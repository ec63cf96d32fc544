// The temporary is made without a name where the file system can (O_TMPFILE) and named only once
// its content is synced, by a child process that renames it at once, so a kill of zu leaves no
// name behind; elsewhere it is created named, with O_EXCL, and a kill before the rename leaves it
// for removeStaleTemporaries. Both are created 0666 under the process umask, which is never
// changed: another thread may create files at the same time.
#include "app/replace_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace zu {
namespace {

constexpr int maxLinkHops = 40;
constexpr int nameTries = 100;
constexpr std::size_t nameLetters = 6;
constexpr std::time_t staleSeconds = 24 * 60 * 60;
constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool hasWriteBit(mode_t mode) { return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0; }

bool isTemporaryName(std::string_view name) {
    std::string_view prefix = temporaryPrefix;
    if (name.size() != prefix.size() + nameLetters || name.substr(0, prefix.size()) != prefix) return false;
    return name.substr(prefix.size()).find_first_not_of(letters) == std::string_view::npos;
}

std::string temporaryName(const std::string& folder) {
    unsigned char random[nameLetters];
    if (getrandom(random, sizeof random, GRND_NONBLOCK) != ssize_t(sizeof random)) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        unsigned long mix = (unsigned long)now.tv_nsec ^ ((unsigned long)getpid() << 16);
        for (unsigned char& byte : random) {
            byte = (unsigned char)mix;
            mix = mix * 6364136223846793005ul + 1442695040888963407ul;
        }
    }
    std::string name = folder + "/" + temporaryPrefix;
    for (unsigned char byte : random) name += letters[byte % letters.size()];
    return name;
}

int writeAll(int fd, const std::string& content) {
    std::size_t done = 0;
    while (done < content.size()) {
        ssize_t count = ::write(fd, content.data() + done, content.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return errno;
        if (count == 0) return EIO;
        done += std::size_t(count);
    }
    return 0;
}

// Content written, its permission bits set and synced, before the file gets a name.
int fill(int fd, const std::string& content, bool keepBits, mode_t bits) {
    if (keepBits && fchmod(fd, bits) != 0) return errno;
    if (int error = writeAll(fd, content)) return error;
    if (fsync(fd) != 0) return errno;
    return 0;
}

// Async-signal-safe calls only: it may run in a child of a process with other threads.
int linkThenRename(const char* unnamed, const char* name, const char* target) {
    if (linkat(AT_FDCWD, unnamed, AT_FDCWD, name, AT_SYMLINK_FOLLOW) != 0) return errno;
    if (::rename(name, target) != 0) {
        int error = errno;
        ::unlink(name);
        return error;
    }
    return 0;
}

// The name and the rename happen in a child process, which a kill of zu does not stop between
// the two calls. 0 or the errno.
int publishUnnamed(int fd, const std::string& name, const std::string& target) {
    const std::string unnamed = "/proc/self/fd/" + std::to_string(fd);
    pid_t child = fork();
    if (child < 0) return linkThenRename(unnamed.c_str(), name.c_str(), target.c_str());
    if (child == 0) _exit(linkThenRename(unnamed.c_str(), name.c_str(), target.c_str()));
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return errno;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // Killed itself, perhaps between the link and the rename.
    ::unlink(name.c_str());
    return EINTR;
}

struct Attempt {
    int error;  // 0 when done
    bool unsupported;  // the file system or the kernel cannot make a file without a name
};

Attempt viaUnnamed(const std::string& folder, const std::string& target, const std::string& content, bool keepBits,
                   mode_t bits) {
    int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) {
        int error = errno;
        return {error, error == EOPNOTSUPP || error == EISDIR || error == EINVAL};
    }
    int error = fill(fd, content, keepBits, bits);
    for (int attempt = 0; error == 0 && attempt < nameTries; ++attempt) {
        error = publishUnnamed(fd, temporaryName(folder), target);
        if (error != EEXIST) break;
    }
    ::close(fd);
    // Without /proc an unnamed file cannot be given a name.
    return {error, error == ENOENT};
}

int viaNamed(const std::string& folder, const std::string& target, const std::string& content, bool keepBits,
             mode_t bits) {
    std::string name;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < nameTries; ++attempt) {
        name = temporaryName(folder);
        fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return errno;
    int error = fill(fd, content, keepBits, bits);
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(name.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) ::unlink(name.c_str());
    return error;
}

void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    ::close(fd);
}

}  // namespace

std::string linkTarget(const std::string& path) {
    std::string at = path;
    for (int hop = 0; hop < maxLinkHops; ++hop) {
        std::error_code error;
        std::filesystem::path next = std::filesystem::read_symlink(at, error);
        if (error || next.empty()) return at;
        at = next.is_absolute() ? next.string() : folderOf(at) + "/" + next.string();
    }
    return at;
}

int replaceFile(const std::string& path, const std::string& content) {
    const std::string target = linkTarget(path);
    const std::string folder = folderOf(target);
    struct stat old {};
    bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return errno;
    if (exists && S_ISDIR(old.st_mode)) return EISDIR;
    if (exists && !S_ISREG(old.st_mode)) return EINVAL;
    if (exists && !hasWriteBit(old.st_mode)) return EACCES;
    struct stat folderInfo {};
    if (::stat(folder.c_str(), &folderInfo) != 0) return errno;
    if (!hasWriteBit(folderInfo.st_mode)) return EACCES;

    const mode_t bits = old.st_mode & 07777;
    Attempt unnamed = viaUnnamed(folder, target, content, exists, bits);
    int error = unnamed.unsupported ? viaNamed(folder, target, content, exists, bits) : unnamed.error;
    if (error != 0) return error;
    syncFolder(folder);
    return 0;
}

void removeStaleTemporaries(const std::string& path, std::time_t now) {
    DIR* folder = opendir(folderOf(linkTarget(path)).c_str());
    if (!folder) return;
    const int fd = dirfd(folder);
    while (dirent* entry = readdir(folder)) {
        if (!isTemporaryName(entry->d_name)) continue;
        struct stat info {};
        if (fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(info.st_mode) && info.st_uid == geteuid() && now - info.st_mtime > staleSeconds)
            unlinkat(fd, entry->d_name, 0);
    }
    closedir(folder);
}

}  // namespace zu
