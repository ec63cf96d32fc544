// Whatever lies on disk under a sample or course file's name loads as lines of at most 78
// characters, reading no more of the file than the 1600 entries it keeps, in bounded memory.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "practice/line_table.h"
#include "tests/support/bad_files.h"
#include "tests/support/resource_use.h"
#include "tests/support/temp_folder.h"

namespace zu {
namespace {

constexpr std::uint64_t megabyte = 1 << 20;
// A full table: 1600 entries of 78 bytes and their line feeds, and the stream's buffer ahead.
constexpr std::uint64_t fullTableBytes = 1600 * 79 + 64 * 1024;

struct SampleInput {
    const char* name;
    std::function<std::string()> make;  // makes the file, gives its name
    int lineCount;
    std::string firstLine;
    std::uint64_t mostBytesRead;
};
void PrintTo(const SampleInput& c, std::ostream* os) { *os << c.name; }

std::function<std::string()> file(std::function<std::string()> content, const std::string& name = "zu.txt") {
    return [=] {
        testing::writeFile(name, content());
        return name;
    };
}

std::function<std::string()> text(const std::string& content, const std::string& name = "zu.txt") {
    return file([=] { return content; }, name);
}

std::string randomWithoutCtrlZ() {
    std::string bytes = testing::randomBytes(10 * megabyte, 1);
    for (char& c : bytes)
        if (c == 26) c = 'z';
    return bytes;
}

class SampleOnDisk : public ::testing::TestWithParam<SampleInput> {};

TEST_P(SampleOnDisk, LoadsBoundedLinesReadingOnlyWhatItKeeps) {
    testing::TempFolder folder;
    std::string name = GetParam().make();
    std::uint64_t readBefore = testing::bytesReadSoFar();
    std::uint64_t residentBefore = testing::residentBytes();
    std::ifstream stream(name, std::ios::binary);  // as the main menu opens it
    LineTable table(stream);
    table.loadLines();
    EXPECT_LE(testing::bytesReadSoFar() - readBefore, GetParam().mostBytesRead);
    EXPECT_LT(testing::residentBytes(), residentBefore + megabyte);
    ASSERT_EQ(table.count(), GetParam().lineCount);
    if (table.count() > 0) {
        EXPECT_EQ(table.line(0), GetParam().firstLine);
    }
    for (int i = 0; i < table.count(); ++i) {
        std::string line = table.line(i);
        EXPECT_LE(line.size(), 78u);
        EXPECT_EQ(line.find_first_of("\r\n\x1a"), std::string::npos) << "entry " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, SampleOnDisk,
    ::testing::Values(
        SampleInput{"Empty", text(""), 0, "", fullTableBytes}, SampleInput{"OneByte", text("x"), 1, "x", fullTableBytes},
        // 4096 bytes cut as 52 entries of 78 and one of 40, each shown up to its first NUL: empty.
        SampleInput{"OnlyNulBytes", text(std::string(4096, '\0')), 53, "", fullTableBytes},
        SampleInput{"OnlyCtrlZ", text("\x1a"), 0, "", fullTableBytes},
        // The random bytes hold no line feed before a Ctrl-Z at offset 88, so the table holds those
        // 88 bytes as entries of 78 and 10; a NUL at offset 4 ends what the first shows.
        SampleInput{"TenMegabytesOfRandomBytes", file([] { return testing::randomBytes(10 * megabyte, 1); }), 2,
                    "j\xff\xb8\xee", fullTableBytes},
        SampleInput{"TenMegabytesOfRandomBytesWithoutCtrlZ", file(randomWithoutCtrlZ), 1600, "j\xff\xb8\xee",
                    fullTableBytes + 1600 * 8},
        SampleInput{"TenMillionCharacterLine", file([] { return std::string(10'000'000, 'a'); }), 1600,
                    std::string(78, 'a'), fullTableBytes},
        SampleInput{"SparseGigabyte",
                    [] {
                        testing::makeSparseFile("zu.txt", std::uint64_t(1) << 30);
                        return std::string("zu.txt");
                    },
                    1600, "", fullTableBytes},
        SampleInput{"Folder",
                    [] {
                        testing::makeFolder("zu.txt");
                        return std::string("zu.txt");
                    },
                    0, "", fullTableBytes},
        SampleInput{"NameWithSpacesAndNonAsciiBytes", text("one\ntwo\n", "my text \xc3\xa9\xff.txt"), 2, "one",
                    fullTableBytes}),
    [](const ::testing::TestParamInfo<SampleInput>& info) { return std::string(info.param.name); });

// The main menu does not get to open it; a table on the unopened stream stays empty.
TEST(SampleOnDisk, UnreadableFileDoesNotOpenAndLoadsNothing) {
    testing::TempFolder folder;
    testing::makeUnreadableFile("zu.txt", "one\ntwo\n");
    std::optional<std::string> seen = testing::asUnprivilegedUser([] {
        std::ifstream stream("zu.txt", std::ios::binary);
        LineTable table(stream);
        table.loadLines();
        return std::string(stream.is_open() ? "open" : "closed") + " " + std::to_string(table.count());
    });
    if (!seen) GTEST_SKIP() << "cannot give up root's right to read every file here";
    EXPECT_EQ(*seen, "closed 0");
}

}  // namespace
}  // namespace zu
