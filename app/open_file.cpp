// The open does not wait (a named pipe without a writer opens at once too), the type is read from
// the descriptor, and the descriptor stays one that never waits: a regular file's bytes are there
// at once, and a file that would make a read wait is one that cannot be read.
#include "app/open_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zu {

std::string readFailureReason(int failure) {
    return failure == notARegularFile ? "not a regular file" : std::strerror(failure);
}

bool FileBytes::open(const char* name) {
    close();
    fd = ::open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        failed = errno;
        return false;
    }
    struct stat info {};
    int why = fstat(fd, &info) != 0 ? errno : S_ISREG(info.st_mode) ? 0 : S_ISDIR(info.st_mode) ? EISDIR : notARegularFile;
    if (why == 0) return true;
    close();
    failed = why;
    return false;
}

void FileBytes::close() {
    if (fd >= 0) ::close(fd);
    fd = -1;
    failed = 0;
    setg(block, block, block);
}

FileBytes::int_type FileBytes::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (fd < 0) return traits_type::eof();
    ssize_t count = 0;
    do {
        count = ::read(fd, block, sizeof block);
    } while (count < 0 && errno == EINTR);
    // A file that cannot be read ends as its end would; failure() tells them apart.
    if (count < 0) failed = errno;
    if (count <= 0) return traits_type::eof();
    setg(block, block, block + count);
    return traits_type::to_int_type(*gptr());
}

FileBytes::pos_type FileBytes::seekoff(off_type offset, std::ios_base::seekdir from, std::ios_base::openmode which) {
    if (fd < 0 || !(which & std::ios_base::in)) return pos_type(off_type(-1));
    int whence = from == std::ios_base::beg ? SEEK_SET : from == std::ios_base::end ? SEEK_END : SEEK_CUR;
    // The descriptor stands past the bytes still waiting in the block.
    if (from == std::ios_base::cur) offset -= off_type(egptr() - gptr());
    off_t at = ::lseek(fd, off_t(offset), whence);
    setg(block, block, block);
    return at < 0 ? pos_type(off_type(-1)) : pos_type(off_type(at));
}

FileBytes::pos_type FileBytes::seekpos(pos_type position, std::ios_base::openmode which) {
    return seekoff(off_type(position), std::ios_base::beg, which);
}

bool openRegularFile(RegularFile& stream, const char* name) {
    stream.clear();
    return stream.bytes.open(name);
}

std::unique_ptr<std::istream> openedRegularFile(const std::string& name) {
    auto stream = std::make_unique<RegularFile>();
    if (!openRegularFile(*stream, name.c_str())) return nullptr;
    return stream;
}

std::optional<std::string> readFileStart(const char* name, std::size_t limit) {
    RegularFile in;
    if (!openRegularFile(in, name)) return std::nullopt;
    std::string text(limit, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    if (in.failure()) return std::nullopt;
    text.resize(std::size_t(in.gcount()));
    return text;
}

}  // namespace zu
