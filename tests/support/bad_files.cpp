// Making the bad files with plain system calls; the unprivileged and the size-limited child are
// forks that set themselves up before they run the check and pipe its answer back.
#include "tests/support/bad_files.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

#include "tests/support/child_process.h"

namespace zu::testing {
namespace {
constexpr uid_t nobody = 65534;
}

void writeFile(const std::string& name, const std::string& content) {
    std::ofstream out(name, std::ios::binary);
    out << content;
    if (!out) throw std::runtime_error("cannot write " + name);
}

std::string randomBytes(std::size_t count, std::uint32_t seed) {
    std::mt19937 generator(seed);
    std::string bytes(count, '\0');
    for (char& c : bytes) c = char(generator() >> 24);
    return bytes;
}

void makeSparseFile(const std::string& name, std::uint64_t size) {
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ftruncate(fd, off_t(size)) != 0) throw std::runtime_error("cannot make sparse " + name);
    ::close(fd);
}

void makeFolder(const std::string& name) {
    if (mkdir(name.c_str(), 0755) != 0) throw std::runtime_error("cannot make folder " + name);
}

void makeUnreadableFile(const std::string& name, const std::string& content) {
    writeFile(name, content);
    if (chmod(name.c_str(), 0200) != 0) throw std::runtime_error("cannot chmod " + name);
}

std::optional<std::string> answerFromChild(const std::function<bool()>& prepare, const std::function<std::string()>& check) {
    int answer[2];
    if (pipe(answer) != 0) return std::nullopt;
    // The answer waits in the pipe until the child has ended: a few lines fit in it.
    int status = inChildProcess([&] {
        ::close(answer[0]);
        if (!prepare()) return 3;
        std::string result = check();
        ssize_t ignored = ::write(answer[1], result.data(), result.size());
        (void)ignored;
        return 0;
    });
    ::close(answer[1]);
    std::string result;
    char buffer[256];
    for (ssize_t n; (n = ::read(answer[0], buffer, sizeof buffer)) > 0;) result.append(buffer, std::size_t(n));
    ::close(answer[0]);
    if (status != 0) return std::nullopt;
    return result;
}

std::optional<std::string> asUnprivilegedUser(const std::function<std::string()>& check) {
    if (geteuid() != 0) return check();
    // Nobody must be able to reach the file for its own permission bits to be what stops it.
    std::string folder = std::filesystem::current_path().string();
    chmod(folder.c_str(), 0755);
    std::optional<std::string> result = answerFromChild([] { return setgid(nobody) == 0 && setuid(nobody) == 0; }, check);
    chmod(folder.c_str(), 0700);
    return result;
}

std::optional<std::string> withFileSizeLimit(std::uint64_t maxBytes, const std::function<std::string()>& check) {
    return answerFromChild(
        [maxBytes] {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{rlim_t(maxBytes), rlim_t(maxBytes)};
            return setrlimit(RLIMIT_FSIZE, &limit) == 0;
        },
        check);
}

}  // namespace zu::testing
