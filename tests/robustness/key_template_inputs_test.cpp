// Whatever lies on disk as the keyboard template reads into a key table of at most 52 keys, the
// numbers that are there taken in order and the rest left as they were, in bounded memory.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "keyboard/key_table.h"
#include "tests/support/bad_files.h"
#include "tests/support/resource_use.h"
#include "tests/support/temp_folder.h"

namespace zu {
namespace {

constexpr std::uint64_t megabyte = 1 << 20;
constexpr std::uint64_t streamBuffer = 64 * 1024;

struct TemplateInput {
    const char* name;
    std::function<std::string()> make;  // makes the file, gives its name
    int keyCount;
    int firstIndent;
    int firstCode;
    int firstFinger;
    int lastFingerColour;
    std::uint64_t mostBytesRead;
};
void PrintTo(const TemplateInput& c, std::ostream* os) { *os << c.name; }

std::function<std::string()> file(std::function<std::string()> content, const std::string& name = "uk.key") {
    return [=] {
        testing::writeFile(name, content());
        return name;
    };
}
std::function<std::string()> text(const std::string& content, const std::string& name = "uk.key") {
    return file([=] { return content; }, name);
}

// Four rows of 50 keys: key k has codes 33+k and 200+k and kind 10 + k % 10; the finger colours
// 1 to 10 follow the last row's colour pairs.
std::string twoHundredKeys() {
    std::ostringstream out;
    out << "1 2 3 4\n";
    for (int row = 0, k = 0; row < 4; ++row, k += 50) {
        out << "50\n";
        for (int c = 0; c < 50; ++c) out << 33 + k + c << ' ' << 200 + k + c << ' ' << 10 + (k + c) % 10 << '\n';
        for (int c = 0; c < 50; ++c) out << "7 14\n";
    }
    out << "1 2 3 4 5 6 7 8 9 10\n";
    return out.str();
}

class TemplateOnDisk : public ::testing::TestWithParam<TemplateInput> {
protected:
    KeyTable keyTable;
};

TEST_P(TemplateOnDisk, ReadsWhatIsThereIntoTheTable) {
    testing::TempFolder folder;
    std::string name = GetParam().make();
    std::uint64_t readBefore = testing::bytesReadSoFar();
    std::uint64_t residentBefore = testing::residentBytes();
    std::ifstream in;
    in.open(name);  // as the intro opens it
    keyTable.read(in);
    EXPECT_LE(testing::bytesReadSoFar() - readBefore, GetParam().mostBytesRead);
    EXPECT_LT(testing::residentBytes(), residentBefore + megabyte);
    EXPECT_EQ(keyTable.keyCount, GetParam().keyCount);
    EXPECT_EQ(keyTable.rowIndent[1], GetParam().firstIndent);
    EXPECT_EQ(keyTable.entries[0].code, GetParam().firstCode);
    EXPECT_EQ(keyTable.keyFinger[0], GetParam().firstFinger);
    EXPECT_EQ(keyTable.fingerColour[9], GetParam().lastFingerColour);
}

INSTANTIATE_TEST_SUITE_P(
    Files, TemplateOnDisk,
    ::testing::Values(
        TemplateInput{"Empty", text(""), 0, 0, 0, 0, 11, streamBuffer},
        TemplateInput{"OneByte", text("7"), 0, 7, 0, 0, 11, streamBuffer},
        TemplateInput{"OnlyNulBytes", text(std::string(4096, '\0')), 0, 0, 0, 0, 11, streamBuffer},
        TemplateInput{"OnlyCtrlZ", text("\x1a"), 0, 0, 0, 0, 11, streamBuffer},
        // The first random byte, 0x6a, is no number.
        TemplateInput{"TenMegabytesOfRandomBytes", file([] { return testing::randomBytes(10 * megabyte, 1); }), 0, 0,
                      0, 0, 11, streamBuffer},
        // One number of ten million digits does not fit: the reading stops at the first number.
        TemplateInput{"TenMillionDigitLine", file([] { return std::string(10'000'000, '1'); }), 0, 0, 0, 0, 11,
                      10'000'000 + streamBuffer},
        TemplateInput{"SparseGigabyte",
                      [] {
                          testing::makeSparseFile("uk.key", std::uint64_t(1) << 30);
                          return std::string("uk.key");
                      },
                      0, 0, 0, 0, 11, streamBuffer},
        // The intro refuses a folder before reading; read anyway, it gives nothing.
        TemplateInput{"Folder",
                      [] {
                          testing::makeFolder("uk.key");
                          return std::string("uk.key");
                      },
                      0, 0, 0, 0, 11, streamBuffer},
        TemplateInput{"NameWithSpacesAndNonAsciiBytes",
                      text("5 0 0 0 1 97 65 4 7 7 0 0 0 1 2 3 4 5 6 7 8 9 10", "my keys \xc3\xa9\xff.key"), 2, 5, 97, 4, 10,
                      streamBuffer},
        TemplateInput{"TwoHundredKeys", file(twoHundredKeys), 2 * maxKeys, 1, 33, 0, 10, streamBuffer},
        TemplateInput{"NegativeRowCountIsAnEmptyRow", text("0 0 0 0 -5 1 97 65 4 7 7 0 0 1 2 3 4 5 6 7 8 9 10"), 2, 0,
                      97, 4, 10, streamBuffer},
        TemplateInput{"NegativeKindHasNoFinger", text("0 0 0 0 1 97 65 -13 7 7 0 0 0 1 2 3 4 5 6 7 8 9 10"), 2, 0, 97,
                      noFinger, 10, streamBuffer},
        TemplateInput{"RowCountBeyond16BitsStopsTheReading",
                      text("0 0 0 0 1 97 65 4 7 7 40000 1 98 66 4 7 7 0 0 1 2 3 4 5 6 7 8 9 10"), 2, 0, 97, 4, 11,
                      streamBuffer},
        TemplateInput{"LargestRowCountsWithNothingAfter", text("0 0 0 0 32767"), 2 * maxKeys, 0, 0, 0, 11, streamBuffer},
        TemplateInput{"FortyDigitCode", text("0 0 0 0 1 " + std::string(40, '9') + " 65 4"), 2, 0, 0, 0, 11,
                      streamBuffer}),
    [](const ::testing::TestParamInfo<TemplateInput>& info) { return std::string(info.param.name); });

// The intro does not get to open it; the reader on the unopened stream leaves the table as it was.
TEST(TemplateOnDiskUnreadable, DoesNotOpenAndReadsNothing) {
    testing::TempFolder folder;
    testing::makeUnreadableFile("uk.key", "5 0 0 0 1 97 65 4 7 7");
    std::optional<std::string> seen = testing::asUnprivilegedUser([] {
        KeyTable keyTable;
        std::ifstream in;
        in.open("uk.key");
        keyTable.read(in);
        return std::string(in.is_open() ? "open" : "closed") + " " + std::to_string(keyTable.keyCount) + " " +
               std::to_string(keyTable.rowIndent[1]);
    });
    if (!seen) GTEST_SKIP() << "cannot give up root's right to read every file here";
    EXPECT_EQ(*seen, "closed 0 0");
}

}  // namespace
}  // namespace zu
