// The record file: the course line and the total practice seconds on one line, read when the main
// menu starts and written at Exit without ever leaving a torn or truncated record behind.
#pragma once

#include <cstdint>

namespace zu {

struct PracticeRecord {
    std::int16_t courseLine = 1;
    std::uint32_t totalPracticeSeconds = 0;
};

// A missing file or an unreadable field gives the defaults for that field and every later one.
PracticeRecord readRecord(const char* fileName);
// Whether the record was written; when not, the old file keeps its bytes and error says why.
struct RecordWritten {
    int error = 0;  // an errno value
    explicit operator bool() const { return error == 0; }
};
RecordWritten writeRecord(const char* fileName, const PracticeRecord& record);

}  // namespace zu
