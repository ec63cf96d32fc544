// Reading streams through the file a block at a time; writing replaces the file whole
// (app/replace_file).
#include "app/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <limits>
#include <optional>
#include <string>

#include "app/replace_file.h"

namespace zu {
namespace {

// The record's bytes a block at a time: white space before a field may be any length, and only
// one block is ever held.
class RecordBytes {
public:
    explicit RecordBytes(const char* fileName) {
        fd = ::open(fileName, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        struct stat info {};
        if (fd >= 0 && (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
            ::close(fd);
            fd = -1;
        }
    }
    ~RecordBytes() {
        if (fd >= 0) ::close(fd);
    }
    RecordBytes(const RecordBytes&) = delete;
    RecordBytes& operator=(const RecordBytes&) = delete;

    // The next byte, or -1 at the end of what can be read.
    int peek() {
        if (at == count && !fill()) return -1;
        return static_cast<unsigned char>(block[at]);
    }
    void take() { ++at; }

private:
    bool fill() {
        at = count = 0;
        while (fd >= 0) {
            ssize_t got = ::read(fd, block, sizeof block);
            if (got > 0) {
                count = std::size_t(got);
                return true;
            }
            if (got < 0 && errno == EINTR) continue;
            ::close(fd);
            fd = -1;
        }
        return false;
    }

    int fd = -1;
    char block[16384];
    std::size_t at = 0;
    std::size_t count = 0;
};

struct FieldReader {
    RecordBytes& bytes;

    // A signed decimal after white space, as formatted stream input reads it; nothing when the
    // next characters are not a number or it does not fit in 64 bits.
    std::optional<long long> next() {
        while (bytes.peek() >= 0 && std::isspace(bytes.peek())) bytes.take();
        bool negative = false;
        if (bytes.peek() == '-' || bytes.peek() == '+') {
            negative = bytes.peek() == '-';
            bytes.take();
        }
        if (bytes.peek() < 0 || !std::isdigit(bytes.peek())) return std::nullopt;
        unsigned long long value = 0;
        bool overflow = false;
        for (int c = bytes.peek(); c >= 0 && std::isdigit(c); c = bytes.peek()) {
            bytes.take();
            if (value > (std::numeric_limits<unsigned long long>::max() - 9) / 10) overflow = true;
            value = value * 10 + unsigned(c - '0');
        }
        if (overflow || value > std::uint64_t(std::numeric_limits<long long>::max())) return std::nullopt;
        return negative ? -static_cast<long long>(value) : static_cast<long long>(value);
    }
};

}  // namespace

PracticeRecord readRecord(const char* fileName) {
    PracticeRecord record;
    RecordBytes bytes(fileName);
    FieldReader fields{bytes};
    std::optional<long long> line = fields.next();
    if (!line || *line < std::numeric_limits<std::int16_t>::min() || *line > std::numeric_limits<std::int16_t>::max())
        return record;
    record.courseLine = std::int16_t(*line);
    std::optional<long long> total = fields.next();
    if (total && *total >= 0 && *total <= std::numeric_limits<std::uint32_t>::max())
        record.totalPracticeSeconds = std::uint32_t(*total);
    return record;
}

RecordWritten writeRecord(const char* fileName, const PracticeRecord& record) {
    return {replaceFile(fileName, std::to_string(record.courseLine) + " " + std::to_string(record.totalPracticeSeconds) + "\n")};
}

}  // namespace zu
