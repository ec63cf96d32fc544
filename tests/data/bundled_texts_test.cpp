// The bundled sample text and course: every line must be typeable as it stands, the sample must
// exercise every key, and the course must teach the keys a few at a time from the home row.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace zu {
namespace {

// The line table keeps 78 characters per entry, and a line of 78 leaves an empty entry behind.
constexpr std::size_t longestLine = 77;
// Lines 1-28 of the course are the home-row stage (see the README's course table).
constexpr std::size_t homeRowStageLines = 28;
constexpr std::size_t checkedIntroductionLines = 60;
constexpr std::size_t mostNewKeysPerLine = 4;

std::vector<std::string> readLines(const std::string& name) {
    std::ifstream in(std::string(ZU_SOURCE_DIR "/data/") + name, std::ios::binary);
    EXPECT_TRUE(in) << "cannot open data/" << name;
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < all.size()) {
        std::size_t end = all.find('\n', start);
        if (end == std::string::npos) end = all.size();
        lines.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Failures name the line (from 1) so a bad edit is easy to find.
template <typename Bad>
std::string badLines(const std::vector<std::string>& lines, Bad bad) {
    std::string report;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (bad(lines[i])) report += "line " + std::to_string(i + 1) + ": [" + lines[i] + "]\n";
    return report;
}

bool printableAscii(char c) { return c >= 0x20 && c <= 0x7e; }

class BundledTextFormat : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        lines = readLines(GetParam());
        ASSERT_FALSE(lines.empty());
    }
    std::vector<std::string> lines;
};

TEST_P(BundledTextFormat, EveryLineFitsOneTableEntry) {
    EXPECT_EQ(badLines(lines, [](const std::string& l) { return l.size() > longestLine; }), "");
}

TEST_P(BundledTextFormat, EveryByteIsPrintableAscii) {
    // Catches CR line ends, tabs and stray UTF-8 as well: none of them can be typed as shown.
    EXPECT_EQ(badLines(lines, [](const std::string& l) {
                  return !std::all_of(l.begin(), l.end(), printableAscii);
              }),
              "");
}

TEST_P(BundledTextFormat, NoLineIsEmpty) {
    EXPECT_EQ(badLines(lines, [](const std::string& l) { return l.empty(); }), "");
}

TEST_P(BundledTextFormat, NoLineEndsInABlank) {
    // A trailing blank is invisible on screen but must still be typed.
    EXPECT_EQ(badLines(lines, [](const std::string& l) { return !l.empty() && l.back() == ' '; }),
              "");
}

INSTANTIATE_TEST_SUITE_P(Files, BundledTextFormat, ::testing::Values("zu.txt", "zucourse.txt"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "zu.txt" ? "SampleText" : "Course";
                         });

TEST(BundledSampleText, HasEnoughLinesForLongPassages) {
    EXPECT_GE(readLines("zu.txt").size(), 300u);
}

TEST(BundledSampleText, UsesEveryLetterDigitAndCommonMark) {
    std::set<char> used;
    for (const std::string& line : readLines("zu.txt")) used.insert(line.begin(), line.end());
    const std::string wanted =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,;:!?'\"()-/&%$#@";
    std::string missing;
    for (char c : wanted)
        if (!used.count(c)) missing += c;
    EXPECT_EQ(missing, "");
}

TEST(BundledCourse, HasEnoughLines) { EXPECT_GE(readLines("zucourse.txt").size(), 150u); }

TEST(BundledCourse, StartsOnTheHomeRowOnly) {
    std::vector<std::string> lines = readLines("zucourse.txt");
    ASSERT_GE(lines.size(), homeRowStageLines);
    lines.resize(homeRowStageLines);
    EXPECT_EQ(badLines(lines, [](const std::string& l) {
                  return l.find_first_not_of("asdfghjkl; ") != std::string::npos;
              }),
              "");
}

TEST(BundledCourse, IntroducesAtMostFourNewKeysPerLine) {
    std::vector<std::string> lines = readLines("zucourse.txt");
    ASSERT_GE(lines.size(), checkedIntroductionLines);
    std::set<char> seen;
    std::string report;
    for (std::size_t i = 0; i < checkedIntroductionLines; ++i) {
        std::set<char> fresh;
        for (char c : lines[i])
            if (!seen.count(c)) fresh.insert(c);
        if (fresh.size() > mostNewKeysPerLine)
            report += "line " + std::to_string(i + 1) + " brings " +
                      std::string(fresh.begin(), fresh.end()) + "\n";
        seen.insert(fresh.begin(), fresh.end());
    }
    EXPECT_EQ(report, "");
}

}  // namespace
}  // namespace zu
