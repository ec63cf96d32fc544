// The line table: DOS text reading, the split of long lines, the 1600-line limit, lazy loading and
// rebinding, and reading no more of a file than the table keeps.
#include "practice/line_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <new>
#include <sstream>
#include <string>
#include <vector>

// Line buffers come from the nothrow array form of new; this test binary replaces it so that a
// test can make the allocations after the first few fail. Unlimited unless a test says otherwise.
namespace {
// Counts the allocations still allowed: -1 means no limit, 0 makes the next one fail, and a
// positive number goes down by one with each call.
int nothrowArraysLeft = -1;
}

// Must stand outside the namespaces, since a replacement for a global allocation function has to
// be global itself. It is in force for the whole binary, so a test that sets a limit has to lift
// it again.
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    if (nothrowArraysLeft == 0) return nullptr;
    if (nothrowArraysLeft > 0) --nothrowArraysLeft;
    try {
        // Takes the memory from the ordinary array form, so the usual delete[] can release it.
        // That form throws on failure, and the catch turns this into the null result that nothrow
        // callers expect.
        return ::operator new[](size);
    } catch (...) {
        return nullptr;
    }
}

namespace zu {
namespace {

// Copies each entry into a string of its own, so the result stays valid after the table is
// reloaded or destroyed.
std::vector<std::string> entriesOf(const LineTable& table) {
    std::vector<std::string> out;
    for (int i = 0; i < table.count(); ++i) out.emplace_back(table.line(i));
    return out;
}

std::vector<std::string> load(const std::string& file) {
    std::istringstream stream(file);
    // The table reads from the stream at loadLines(), not here, so the stream has to outlive that
    // call.
    LineTable table(stream);
    table.loadLines();
    return entriesOf(table);
}

std::string repeated(char c, int n) { return std::string(std::size_t(n), c); }

struct SplitCase {
    const char* name;
    std::string file;
    std::vector<std::string> entries;
};
// Lets the test framework print a failing case by its name instead of dumping its contents.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class LineTableFormat : public ::testing::TestWithParam<SplitCase> {};

TEST_P(LineTableFormat, GivesExactlyTheseEntries) { EXPECT_EQ(load(GetParam().file), GetParam().entries); }

// 78 characters is the longest entry the table makes, so this is the first length at which a line
// splits.
const std::string a78 = repeated('a', 78);

// An entry is closed as soon as it holds 78 characters, and whatever follows on the line goes into
// the next. A line of exactly 78 therefore leaves an empty entry behind it, with or without a line
// feed, and 156 characters give two full entries and an empty one. A final line feed otherwise
// adds no entry. Carriage returns are dropped before counting: 77 d, two returns and 2 d make 79
// characters, split as 78 and 1. Ctrl-Z ends the file, keeping text already begun on its line.
INSTANTIATE_TEST_SUITE_P(
    Files, LineTableFormat,
    ::testing::Values(
        SplitCase{"Line77", repeated('a', 77) + "\n", {repeated('a', 77)}},
        SplitCase{"Line78", a78 + "\n", {a78, ""}},
        SplitCase{"Line78WithoutLineFeed", a78, {a78, ""}},
        SplitCase{"Line100", repeated('b', 100) + "\nnext\n", {repeated('b', 78), repeated('b', 22), "next"}},
        SplitCase{"Line156", repeated('c', 156) + "\n", {repeated('c', 78), repeated('c', 78), ""}},
        SplitCase{"LinesEndedByCrLf", "one\r\ntwo\r\n", {"one", "two"}},
        SplitCase{"StrayCarriageReturn", "o\rne\r\r\ntwo", {"one", "two"}},
        SplitCase{"CarriageReturnsDoNotCountTowardTheSplit", repeated('d', 77) + "\r\r" + "dd\n",
                  {repeated('d', 78), "d"}},
        SplitCase{"CtrlZMidLine", "one\ntw\x1Ao\nthree\n", {"one", "tw"}},
        SplitCase{"CtrlZAtLineStart", "one\n\x1Atwo\n", {"one"}},
        SplitCase{"TwoLinesWithFinalLineFeed", "one\ntwo\n", {"one", "two"}},
        SplitCase{"TwoLinesWithoutFinalLineFeed", "one\ntwo", {"one", "two"}},
        SplitCase{"EmptyLineKept", "one\n\ntwo\n", {"one", "", "two"}},
        SplitCase{"LoneLineFeed", "\n", {""}},
        SplitCase{"LeadingAndTrailingBlanksKept", "  \tone \n\t two\t\n", {"  \tone ", "\t two\t"}},
        SplitCase{"HighBytesKept", "caf\xE9 \x82\n", {"caf\xE9 \x82"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct EmptyCase {
    const char* name;
    std::string file;
};
void PrintTo(const EmptyCase& c, std::ostream* os) { *os << c.name; }

class LineTableEmpty : public ::testing::TestWithParam<EmptyCase> {};

// The result 1 from the second call means that nothing needed loading, not that there are lines.
// Code that needs text has to look at count() as well.
TEST_P(LineTableEmpty, LoadsNoLineAndSaysSo) {
    std::istringstream stream(GetParam().file);
    LineTable table(stream);
    EXPECT_EQ(table.loadLines(), 0);
    EXPECT_EQ(table.count(), 0);
    EXPECT_EQ(table.loadLines(), 1) << "an empty file is not read again until rebound";
}

INSTANTIATE_TEST_SUITE_P(Files, LineTableEmpty,
                         ::testing::Values(EmptyCase{"EmptyFile", ""}, EmptyCase{"LoneCtrlZ", "\x1A"},
                                           EmptyCase{"CtrlZFirst", "\x1Aone\ntwo\n"},
                                           EmptyCase{"OnlyCarriageReturns", "\r\r\r"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LineTable, KeepsTheFirst1600LinesOfALongerFile) {
    std::string file;
    for (int i = 0; i < 2000; ++i) file += "line " + std::to_string(i) + "\n";
    std::istringstream stream(file);
    LineTable table(stream);
    // Reaching the limit is not a failure: the load reports 1 and the remaining 400 lines are left
    // out.
    EXPECT_EQ(table.loadLines(), 1);
    ASSERT_EQ(table.count(), 1600);
    EXPECT_STREQ(table.line(0), "line 0");
    EXPECT_STREQ(table.line(1599), "line 1599");
}

TEST(LineTable, FailedAllocationEndsTheLoadWithTheLinesSoFar) {
    std::istringstream stream("one\ntwo\nthree\nfour\n");
    LineTable table(stream);
    // Each line takes one buffer, so "one" and "two" get theirs and the buffer for "three" is
    // refused.
    nothrowArraysLeft = 2;
    std::int16_t loaded = table.loadLines();
    // Lifted before the checks, so that nothing after the load runs under the limit.
    nothrowArraysLeft = -1;
    EXPECT_EQ(loaded, 1);
    // The lines read before the failure are kept, and the load still counts as successful.
    EXPECT_EQ(entriesOf(table), (std::vector<std::string>{"one", "two"}));
}

TEST(LineTable, ReadsNothingBeforeTheFirstLoad) {
    std::istringstream stream("one\n");
    LineTable table(stream);
    EXPECT_EQ(table.count(), 0);
    // Position 0 shows that building the table has not moved the stream.
    EXPECT_EQ(stream.tellg(), 0);
}

TEST(LineTable, SecondLoadKeepsTheLinesInMemory) {
    std::istringstream stream("one\ntwo\n");
    LineTable table(stream);
    ASSERT_EQ(table.loadLines(), 1);
    // Changes the text behind the table's back. A second load that read again would give
    // "changed".
    stream.str("changed\n");
    EXPECT_EQ(table.loadLines(), 1);
    EXPECT_EQ(entriesOf(table), (std::vector<std::string>{"one", "two"}));
}

TEST(LineTable, EachTableOnASharedStreamLoadsFromItsStart) {
    std::istringstream stream("one\ntwo\nthree");
    LineTable sentences(stream), texts(stream);
    sentences.loadLines();
    std::string rest;
    // Runs the stream to its end, leaving the end and fail flags set. The second table has to
    // clear them before it can go back to the start; otherwise its load would find nothing.
    while (std::getline(stream, rest)) {
    }
    ASSERT_TRUE(stream.eof() && stream.fail());
    EXPECT_EQ(texts.loadLines(), 1);
    EXPECT_EQ(entriesOf(texts), (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(entriesOf(sentences), entriesOf(texts));
}

// Rebinding only marks the table for reading. The old entries stay usable until loadLines() is
// called, which then replaces all three with the single new one.
TEST(LineTable, SetSourceReplacesTheLinesOnlyAtTheNextLoad) {
    std::istringstream first("old one\nold two\nold three\n"), second("new\n");
    LineTable table(first);
    table.loadLines();
    table.setSource(second);
    EXPECT_EQ(entriesOf(table), (std::vector<std::string>{"old one", "old two", "old three"}));
    EXPECT_EQ(table.loadLines(), 1);
    EXPECT_EQ(entriesOf(table), (std::vector<std::string>{"new"}));
}

// Rebinding counts even when the stream is the same object. Without the call to setSource(), the
// next load would keep the old line, as after a plain second load.
TEST(LineTable, SetSourceToTheSameStreamReadsItAgain) {
    std::istringstream stream("one\n");
    LineTable table(stream);
    table.loadLines();
    stream.str("two\nthree\n");
    table.setSource(stream);
    table.loadLines();
    EXPECT_EQ(entriesOf(table), (std::vector<std::string>{"two", "three"}));
}

// Serves a long run of one byte in small blocks and counts every byte handed out; positionable
// only when asked to be.
class CountingBytes : public std::streambuf {
public:
    CountingBytes(std::size_t size, char fill, bool seekable) : size(size), seekable(seekable) {
        block.assign(4096, fill);
    }
    // Total handed out over the life of the buffer. Unlike served, it is not reset by going back
    // to the start, so bytes read twice count twice.
    std::size_t pulled = 0;

protected:
    // Hands out at most 4096 bytes at a time, and the whole block counts as pulled even if the
    // reader uses one byte of it.
    int_type underflow() override {
        if (served == size) return traits_type::eof();
        std::size_t n = std::min(block.size(), size - served);
        served += n;
        pulled += n;
        setg(block.data(), block.data(), block.data() + n);
        return traits_type::to_int_type(block[0]);
    }
    // Accepts the start as its sole target and reports -1, the stream library's sign of failure,
    // for anything else. Relative seeks are not overridden and fail in the base class, so a reader
    // has to rewind by absolute position.
    pos_type seekpos(pos_type pos, std::ios_base::openmode) override {
        if (!seekable || pos != pos_type(0)) return pos_type(off_type(-1));
        served = 0;
        // Empties the read area, so the next read calls underflow() again instead of going on with
        // the old block.
        setg(nullptr, nullptr, nullptr);
        return pos;
    }

private:
    std::size_t size;
    std::size_t served = 0;
    bool seekable;
    std::string block;
};

TEST(LineTable, ReadsNoMoreOfAHugeLineThanTheTableKeeps) {
    CountingBytes bytes(10'000'000, 'x', true);
    std::istream stream(&bytes);
    LineTable table(stream);
    EXPECT_EQ(table.loadLines(), 1);
    ASSERT_EQ(table.count(), 1600);
    EXPECT_STREQ(table.line(1599), repeated('x', 78).c_str());
    // The table keeps 1600 entries of 78 characters, 124800 bytes in all. One block of 4096 is
    // allowed on top because bytes arrive in whole blocks. Searching for the end of the line would
    // pull all ten million.
    EXPECT_LE(bytes.pulled, 1600u * 78u + 4096u);
}

// Loading starts by going back to the beginning, so a stream that refuses this gives no lines even
// though its 100 bytes could be read.
TEST(LineTable, StreamThatCannotSeekGivesNoLines) {
    CountingBytes bytes(100, 'x', false);
    std::istream stream(&bytes);
    LineTable table(stream);
    EXPECT_EQ(table.loadLines(), 0);
    EXPECT_EQ(table.count(), 0);
}

TEST(LineTable, StreamWithoutBufferGivesNoLines) {
    // A stream built on a null buffer starts with its bad flag set and has nothing to read from or
    // rewind.
    std::istream stream(nullptr);
    LineTable table(stream);
    EXPECT_EQ(table.loadLines(), 0);
    EXPECT_EQ(table.count(), 0);
}

TEST(LineTable, FileOpenedInBinaryModeReadsAsDosText) {
    // A writable array, because mkstemp replaces the X characters in place with the name it has
    // chosen.
    char path[] = "/tmp/zu-line-table-XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    std::FILE* out = fdopen(fd, "wb");
    std::fputs("first\r\n\r\n  second\r\nthird\x1Aignored\r\n", out);
    std::fclose(out);
    // Binary mode passes carriage returns and Ctrl-Z through unchanged, so the table itself has to
    // deal with them.
    std::ifstream stream(path, std::ios::binary);
    LineTable table(stream);
    table.loadLines();
    // An EXPECT rather than an ASSERT, so that a mismatch does not skip the removal of the
    // temporary file.
    EXPECT_EQ(entriesOf(table), (std::vector<std::string>{"first", "", "  second", "third"}));
    std::remove(path);
}

}  // namespace
}  // namespace zu
