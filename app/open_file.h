// Opening the learner's data files: only a regular file counts, since a folder opens and then
// fails to read, and a named pipe without a writer would block the open for ever. The type is
// checked on the file opened, so nothing put in its place by name can slip past the check.
#pragma once

#include <istream>
#include <optional>
#include <streambuf>
#include <string>

namespace zu {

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

protected:
    int_type underflow() override;
    pos_type seekoff(off_type offset, std::ios_base::seekdir from, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override;

private:
    int fd = -1;
    char block[8192];
};

// An input stream on a data file; reads nothing until openRegularFile opens it.
class RegularFile : public std::istream {
public:
    RegularFile() : std::istream(nullptr) { rdbuf(&bytes); }

    bool is_open() const { return bytes.isOpen(); }
    void close() { bytes.close(); }

private:
    friend bool openRegularFile(RegularFile& stream, const char* name);
    FileBytes bytes;
};

// Closes stream and opens it on name, reading from its first byte.
bool openRegularFile(RegularFile& stream, const char* name);

// At most the first limit bytes of the regular file name; nothing when it cannot be opened.
std::optional<std::string> readFileStart(const char* name, std::size_t limit);

}  // namespace zu
