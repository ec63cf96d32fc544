// Whatever lies on disk under the record's name reads as a record or as the defaults, reading no
// more of the file than its two fields and the white space before them, in a few kilobytes of memory.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/record_file.h"
#include "tests/support/bad_files.h"
#include "tests/support/resource_use.h"
#include "tests/support/temp_folder.h"

namespace zu {
namespace {

constexpr std::uint64_t megabyte = 1 << 20;

// A case is only a recipe: make runs inside the test body, so its file lands in that test's own
// TempFolder. The remaining fields are what readRecord must give for it, and the most it may read
// in doing so.
struct RecordInput {
    const char* name;
    std::function<std::string()> make;  // makes the file, gives its name
    int courseLine;
    std::uint32_t total;
    std::uint64_t mostBytesRead;
};
// googletest finds this by argument lookup and prints a failing case by name; without it the
// struct would be dumped as raw bytes.
void PrintTo(const RecordInput& c, std::ostream* os) { *os << c.name; }

// The capture copies both strings, because the returned function runs long after these arguments
// are gone.
std::function<std::string()> file(const std::string& content, const std::string& name = "zu.rec") {
    return [=] {
        testing::writeFile(name, content);
        return name;
    };
}

// Large contents are made only by the case that uses them.
std::function<std::string()> largeFile(std::function<std::string()> content) {
    return [=] {
        testing::writeFile("zu.rec", content());
        return std::string("zu.rec");
    };
}

class RecordOnDisk : public ::testing::TestWithParam<RecordInput> {};

// Both baselines are taken after make has written the file, so building ten megabytes of content
// is not charged to readRecord. The reads of /proc/self by the measuring calls do fall into the
// difference, and the bound has room for them.
TEST_P(RecordOnDisk, ReadsAsTheRecordOrTheDefaults) {
    testing::TempFolder folder;
    std::string name = GetParam().make();
    std::uint64_t readBefore = testing::bytesReadSoFar();
    std::uint64_t residentBefore = testing::residentBytes();
    PracticeRecord record = readRecord(name.c_str());
    EXPECT_LE(testing::bytesReadSoFar() - readBefore, GetParam().mostBytesRead);
    EXPECT_LT(testing::residentBytes(), residentBefore + megabyte);
    EXPECT_EQ(record.courseLine, GetParam().courseLine);
    EXPECT_EQ(record.totalPracticeSeconds, GetParam().total);
}

// Slack for buffering on top of what a case must consume. Where ten million characters precede or
// form the first field, the bound is 10,000,000 + 65,536 bytes.
constexpr std::uint64_t oneBlock = 64 * 1024;

// A bad course line discards the total too: "-32769 5" gives 1 and 0, while "-32768 5" is kept. A
// bad total leaves the course line: "12 x9" gives 12 and 0. In the four-kilobyte case 4090 blanks
// put 3725 at offsets 4093 to 4096, so its last digit lies just past the first 4096 bytes.
INSTANTIATE_TEST_SUITE_P(
    Files, RecordOnDisk,
    ::testing::Values(
        RecordInput{"Empty", file(""), 1, 0, oneBlock}, RecordInput{"OneByte", file("7"), 7, 0, oneBlock},
        RecordInput{"OnlyNulBytes", file(std::string(4096, '\0')), 1, 0, oneBlock},
        RecordInput{"OnlyCtrlZ", file("\x1a"), 1, 0, oneBlock},
        // The first byte, 0x6a, is no number.
        RecordInput{"TenMegabytesOfRandomBytes", largeFile([] { return testing::randomBytes(10 * megabyte, 1); }), 1, 0, oneBlock},
        RecordInput{"TenMillionDigitCourseLine", largeFile([] { return std::string(10'000'000, '1') + " 5\n"; }), 1, 0,
                    10'000'000 + oneBlock},
        RecordInput{"TenMillionBlanksBeforeTheFields", largeFile([] { return std::string(10'000'000, ' ') + "12 3725\n"; }), 12, 3725,
                    10'000'000 + oneBlock},
        RecordInput{"TotalAcrossTheFourKilobyteMark", file(std::string(4090, ' ') + "12 3725\n"), 12, 3725, oneBlock},
        RecordInput{"SparseGigabyte",
                    [] {
                        // A NUL is neither white space nor a digit, so reading must stop in the
                        // first block of the gigabyte.
                        testing::makeSparseFile("zu.rec", std::uint64_t(1) << 30);
                        return std::string("zu.rec");
                    },
                    1, 0, oneBlock},
        RecordInput{"Folder",
                    [] {
                        testing::makeFolder("zu.rec");
                        return std::string("zu.rec");
                    },
                    1, 0, oneBlock},
        RecordInput{"NameWithSpacesAndNonAsciiBytes", file("3 60\n", "my record \xc3\xa9\xff.rec"), 3, 60, oneBlock},
        RecordInput{"GarbageTotal", file("12 x9\n"), 12, 0, oneBlock},
        RecordInput{"SmallestCourseLine", file("-32768 5\n"), -32768, 5, oneBlock},
        RecordInput{"CourseLineBelow16Bits", file("-32769 5\n"), 1, 0, oneBlock},
        RecordInput{"FortyDigitTotal", file("3 " + std::string(40, '9') + "\n"), 3, 0, oneBlock},
        RecordInput{"FortyDigitNegativeTotal", file("3 -" + std::string(40, '9') + "\n"), 3, 0, oneBlock}),
    [](const ::testing::TestParamInfo<RecordInput>& info) { return std::string(info.param.name); });

TEST(RecordOnDisk, UnreadableFileReadsAsTheDefaults) {
    testing::TempFolder folder;
    testing::makeUnreadableFile("zu.rec", "12 3725\n");
    // The answer comes back as text because it may cross a pipe from a child process, where a
    // failed expectation would not reach this test's result.
    std::optional<std::string> read = testing::asUnprivilegedUser([] {
        PracticeRecord record = readRecord("zu.rec");
        return std::to_string(record.courseLine) + " " + std::to_string(record.totalPracticeSeconds);
    });
    if (!read) GTEST_SKIP() << "cannot give up root's right to read every file here";
    EXPECT_EQ(*read, "1 0");
}

}  // namespace
}  // namespace zu
