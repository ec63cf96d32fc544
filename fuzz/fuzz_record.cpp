// Fuzz target for the record reader: any bytes in the record file read as formatted stream input
// would read the course line and the total, with out-of-range fields as unreadable.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>

#include "app/record_file.h"

namespace {

zu::PracticeRecord expectedRecord(const std::string& file) {
    zu::PracticeRecord record;
    std::istringstream in(file);
    // Wider than both record fields, so a value that does not fit is seen by the range checks
    // instead of wrapping into a valid one.
    long long line = 0, total = 0;
    if (!(in >> line) || line < std::numeric_limits<std::int16_t>::min() ||
        line > std::numeric_limits<std::int16_t>::max())
        return record;
    record.courseLine = std::int16_t(line);
    if (in >> total && total >= 0 && total <= std::numeric_limits<std::uint32_t>::max())
        record.totalPracticeSeconds = std::uint32_t(total);
    return record;
}

const std::string& recordPath() {
    // Made once per process; mkstemp creates the file and fills in the pattern, and later inputs
    // reuse it.
    static const std::string path = [] {
        char pattern[] = "/tmp/zu-fuzz-record-XXXXXX";
        int fd = mkstemp(pattern);
        if (fd < 0) std::abort();
        close(fd);
        return std::string(pattern);
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = recordPath();
    // Opening with "wb" empties the file, so no tail of a longer earlier input remains.
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) std::abort();
    std::fwrite(data, 1, size, out);
    std::fclose(out);
    zu::PracticeRecord read = zu::readRecord(path.c_str());
    zu::PracticeRecord expected = expectedRecord(std::string(reinterpret_cast<const char*>(data), size));
    if (read.courseLine != expected.courseLine || read.totalPracticeSeconds != expected.totalPracticeSeconds)
        std::abort();
    return 0;
}
