// Reading and writing the record: what each kind of content reads as, and writes that never tear.
#include "app/record_file.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "app/time_report.h"
#include "console/console.h"
#include "tests/support/script.h"
#include "tests/support/temp_folder.h"

namespace zu {
namespace {

struct ReadCase {
    const char* name;
    // A std::string, not a const char*, because the NulBytes case holds 64 zero bytes, which a C
    // string would cut to nothing.
    std::string content;
    int courseLine;
    std::uint32_t total;
};

class RecordReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(RecordReadTest, ReadsBothFieldsOrTheDefaults) {
    testing::TempFolder folder;
    folder.write("zu.rec", GetParam().content);
    PracticeRecord record = readRecord("zu.rec");
    EXPECT_EQ(record.courseLine, GetParam().courseLine);
    EXPECT_EQ(record.totalPracticeSeconds, GetParam().total);
}

// The fields fall back one at a time, but only from left to right: "7 lots" keeps 7 and gives
// total 0, while "70000 10" gives 1 and 0, so a total behind a bad course line is not used. A
// negative course line is kept, a negative total is not. 4294967295 is the largest 32-bit total;
// one more reads as 0.
INSTANTIATE_TEST_SUITE_P(
    Contents, RecordReadTest,
    ::testing::Values(ReadCase{"OneLine", "5 7200\n", 5, 7200}, ReadCase{"ThirdNumberIgnored", "12 3725 99\n", 12, 3725},
                      ReadCase{"FieldsOnTwoLines", "12\r\n\t3725\n", 12, 3725}, ReadCase{"Empty", "", 1, 0},
                      ReadCase{"Garbage", "hello world\n", 1, 0}, ReadCase{"GarbageTotal", "7 lots\n", 7, 0},
                      ReadCase{"NegativeCourseLine", "-3 10\n", -3, 10}, ReadCase{"NegativeTotal", "4 -10\n", 4, 0},
                      ReadCase{"CourseLineOutside16Bits", "70000 10\n", 1, 0},
                      ReadCase{"TotalOutside32Bits", "2 4294967296\n", 2, 0},
                      ReadCase{"LargestTotal", "2 4294967295\n", 2, 4294967295u},
                      ReadCase{"FortyDigits", "1234567890123456789012345678901234567890 5\n", 1, 0},
                      ReadCase{"OnlyCourseLine", "9", 9, 0}, ReadCase{"NulBytes", std::string(64, '\0'), 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordFileTest, MissingOrDirectoryRecordReadsAsDefaults) {
    testing::TempFolder folder;
    PracticeRecord missing = readRecord("zu.rec");
    EXPECT_EQ(missing.courseLine, 1);
    EXPECT_EQ(missing.totalPracticeSeconds, 0u);
    // On Linux a folder can be opened for reading and fails only at the read, so this takes
    // another path than the missing file.
    mkdir("dir.rec", 0755);
    EXPECT_EQ(readRecord("dir.rec").courseLine, 1);
}

TEST(RecordFileTest, WritesExactlyOneLineAndKeepsPermissionBits) {
    testing::TempFolder folder;
    // Longer than the new line, so bytes left over from the old content would show in the
    // comparison below.
    folder.write("zu.rec", "5 7200 9 9 9\n");
    // Differs from the 0644 a new file gets under the common umask 022, so kept bits can be told
    // from fresh ones.
    chmod("zu.rec", 0640);
    ASSERT_TRUE(writeRecord("zu.rec", PracticeRecord{5, 7261}));
    EXPECT_EQ(folder.read("zu.rec"), "5 7261\n");
    struct stat info {};
    stat("zu.rec", &info);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    ASSERT_TRUE(writeRecord("new.rec", PracticeRecord{-2, 0}));
    EXPECT_EQ(folder.read("new.rec"), "-2 0\n");
}

TEST(RecordFileTest, ReadOnlyRecordOrFolderKeepsItsBytes) {
    testing::TempFolder folder;
    folder.write("zu.rec", "3 33\n");
    // The folder stays writable, so the system alone would allow a rename over this file; the
    // refusal has to come from the file's own missing write bits.
    chmod("zu.rec", 0444);
    EXPECT_FALSE(writeRecord("zu.rec", PracticeRecord{4, 44}));
    EXPECT_EQ(folder.read("zu.rec"), "3 33\n");

    mkdir("locked", 0755);
    folder.write("locked/zu.rec", "6 66\n");
    // The reverse case: the record is writable but its folder takes no new names. The write must
    // fail rather than fall back to changing the old file in place.
    chmod("locked", 0555);
    EXPECT_FALSE(writeRecord("locked/zu.rec", PracticeRecord{7, 77}));
    EXPECT_EQ(folder.read("locked/zu.rec"), "6 66\n");
}

TEST(TimeReportTest, SplitsSecondsAndWritesBothReports) {
    // 3725 = 1 * 3600 + 2 * 60 + 5.
    HoursMinutesSeconds hms = splitSeconds(3725);
    EXPECT_EQ(hms.hours, 1u);
    EXPECT_EQ(hms.minutes, 2u);
    EXPECT_EQ(hms.seconds, 5u);
    script::Session session;
    Console& console = session.console;
    console.moveTo(10, 10);
    showTotalTime(console, 7200);
    // The 59 cells include the space after "Sec", which is part of the report.
    EXPECT_EQ(script::text(10, 10, 59), "The total time you spent on practice was: 2 Hr 0 Min 0 Sec ");
    console.moveTo(15, 12);
    showRunTime(console, 4294967295u);
    // The largest 32-bit total: 1193046 * 3600 leaves 1695 seconds, which is 28 * 60 + 15.
    EXPECT_EQ(script::text(15, 12, 53), "You spent 1193046 Hr 28 Min 15 Sec typing this time. ");
}

}  // namespace
}  // namespace zu
