// Opening the learner's data files: only a regular file counts, since a folder opens and then
// fails to read, and a named pipe without a writer would block the open for ever. The type is
// checked on the file opened, so nothing put in its place by name can slip past the check; and
// nothing read ever waits, so a hang-up or a termination is never held up by a file.
#pragma once

#include <istream>
#include <memory>
#include <optional>
#include <streambuf>
#include <string>

namespace zu {

// Why a data file could not be read, beside the errno values: it is not a regular file.
inline constexpr int notARegularFile = -1;
// The reason as the learner reads it: the system's words for an errno value.
std::string readFailureReason(int failure);

// The bytes of an open file, read through its descriptor a block at a time.
class FileBytes final : public std::streambuf {
public:
    FileBytes() = default;
    ~FileBytes() override { close(); }
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    // False, and closed, unless name is a regular file that could be opened for reading.
    bool open(const char* name);
    void close();
    bool isOpen() const { return fd >= 0; }
    // Why the last open failed, or why reading stopped before the end; 0 while neither happened. A
    // read that would have to wait (a kernel file with nothing to give yet) stops with EAGAIN: such
    // a file cannot be read.
    int failure() const { return failed; }

protected:
    int_type underflow() override;
    pos_type seekoff(off_type offset, std::ios_base::seekdir from, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override;

private:
    int fd = -1;
    int failed = 0;
    char block[8192];
};

// An input stream on a data file; reads nothing until openRegularFile opens it.
class RegularFile : public std::istream {
public:
    RegularFile() : std::istream(nullptr) { rdbuf(&bytes); }

    bool is_open() const { return bytes.isOpen(); }
    void close() { bytes.close(); }
    int failure() const { return bytes.failure(); }

private:
    friend bool openRegularFile(RegularFile& stream, const char* name);
    FileBytes bytes;
};

// Closes stream and opens it on name, reading from its first byte.
bool openRegularFile(RegularFile& stream, const char* name);

// name opened as openRegularFile opens it, or nothing.
std::unique_ptr<std::istream> openedRegularFile(const std::string& name);

// At most the first limit bytes of the regular file name; nothing when it cannot be opened or read.
std::optional<std::string> readFileStart(const char* name, std::size_t limit);

}  // namespace zu
