// The intro on the script device: the template read, a to z played on the keyboard and the hands,
// a waiting key cutting it short at each point, and a template that cannot be opened.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/tutor.h"
#include "console/console.h"
#include "keyboard/hands.h"
#include "keyboard/key_table.h"
#include "tests/support/row_builder.h"
#include "tests/support/script.h"

namespace zu {
namespace {

using script::attrsOf;
using script::rowOf;

// The 26 letters on rows 2-4 with indents 1-3, fingers as a touch typist uses them, every key
// yellow (14) and every finger light magenta (13).
const char* const lettersTemplate =
    "0 1 2 3\n"
    "0\n"
    "10\n113 81 4\n119 87 3\n101 69 2\n114 82 1\n116 84 1\n121 89 6\n117 85 6\n105 73 7\n111 79 8\n112 80 9\n"
    "14 14\n14 14\n14 14\n14 14\n14 14\n14 14\n14 14\n14 14\n14 14\n14 14\n"
    "9\n97 65 4\n115 83 3\n100 68 2\n102 70 1\n103 71 1\n104 72 6\n106 74 6\n107 75 7\n108 76 8\n"
    "14 14\n14 14\n14 14\n14 14\n14 14\n14 14\n14 14\n14 14\n14 14\n"
    "7\n122 90 4\n120 88 3\n99 67 2\n118 86 1\n98 66 1\n110 78 6\n109 77 6\n"
    "14 14\n14 14\n14 14\n14 14\n14 14\n14 14\n14 14\n"
    "13 13 13 13 13 13 13 13 13 13\n";

constexpr int screenAttr = 0x17;  // grey on blue, as start-up clears the screen
// Both sit on the blue background 1: the template's 14 for keys becomes 0x1E and its 13 for
// fingers 0x1D.
constexpr int keyAttr = 0x1E, fingerAttr = 0x1D, blinkingFinger = 0x9D;
// Black on background 3 with bit 7 set, so a lit key also counts as a blinking cell.
constexpr int lit = 0xB0;
// The block character of code page 437 from which the fingers are drawn.
const std::string bar(1, char(178));
const std::string invitation = "Press any key ...";

// Where the intro's keyboard (origin 3, 12) puts each capital.
std::vector<std::pair<int, std::string>> keysOnRow(const char* letters, int firstX) {
    std::vector<std::pair<int, std::string>> pieces;
    // Keys stand five columns apart, so with firstX 10 the sixth letter of "ASDFGHJKL", H, lands
    // on 10 + 5 * 5 = 35.
    for (int i = 0; letters[i]; ++i) pieces.emplace_back(firstX + 5 * i, std::string(1, letters[i]));
    return pieces;
}

std::vector<std::pair<int, std::string>> withBars(std::vector<std::pair<int, std::string>> pieces,
                                                  std::initializer_list<int> columns) {
    // Bars go to the end of the list even when they stand left of the letters, so rowOf is given
    // pieces out of column order.
    for (int x : columns) pieces.emplace_back(x, bar);
    return pieces;
}

// Scans the whole screen for attributes with the blink bit 0x80. Comparing the full set finds a
// cell that blinks when it should not as well as one that fails to.
std::set<std::pair<int, int>> blinkingCells() {
    std::set<std::pair<int, int>> cells;
    for (int y = 1; y <= screenRows; ++y)
        for (int x = 1; x <= screenColumns; ++x)
            if (script::attrAt(x, y) & 0x80) cells.emplace(x, y);
    return cells;
}

// Both ends are inclusive: cellsOf(73, 73, 20, 23) gives four cells of one column.
std::set<std::pair<int, int>> cellsOf(int x1, int x2, int y1, int y2) {
    std::set<std::pair<int, int>> cells;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) cells.emplace(x, y);
    return cells;
}

// The text has 17 characters, so it covers columns 25 to 41.
std::set<std::pair<int, int>> invitationCells() { return cellsOf(25, 24 + int(invitation.size()), 23, 23); }

class IntroDemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        home = std::filesystem::current_path();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder = std::filesystem::path(::testing::TempDir()) / ("zu_intro_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        // The tutor was given relative file names, so they resolve here from now on.
        std::filesystem::current_path(folder);
        std::ofstream("letters.key") << lettersTemplate;
        // The screen as start-up leaves it for the intro.
        console.setBackground(1);
        // The background has to be set first, because clearing fills the screen with the current
        // colours; that gives the 0x17 of screenAttr.
        console.clearScreen();
        // Yellow plus the blink bit, 0x9E on blue. It stays the current colour after the
        // invitation, which is why the template error is later expected in 9e.
        console.setColour(14 + 128);
        console.moveTo(25, 23);
        console.writeString(invitation.c_str());
    }
    void TearDown() override {
        // Leave the folder before deleting it: a process whose current folder is gone could not
        // answer current_path() in the next SetUp.
        std::filesystem::current_path(home);
        std::filesystem::remove_all(folder);
    }

    // The keyboard and hands as drawn, with the typed row showing typed.
    static void expectDemoScreen(const std::string& typed) {
        const std::string blank(screenColumns, ' ');
        for (int y : {1, 9, 12, 13, 14, 15, 17, 24, 25}) EXPECT_EQ(script::row(y), blank) << "row " << y;
        EXPECT_EQ(script::row(10), rowOf({{2, "abcdefghijklmnopqrstuvwxyz"}}));
        // Both rows start at column 2, so a typed letter stands right below its model.
        EXPECT_EQ(script::row(11), rowOf({{2, typed}}));
        // Letter rows are two screen rows apart and start at columns 9, 10 and 11, one further
        // right each time, as the template's indents 1, 2 and 3 ask.
        EXPECT_EQ(script::row(16), rowOf(keysOnRow("QWERTYUIOP", 9)));
        // The hands mirror each other across the 80 columns: paired bars add up to 81, as 6 and 75
        // do here. The longest fingers reach this row and the shorter ones join further down.
        EXPECT_EQ(script::row(18), rowOf(withBars(keysOnRow("ASDFGHJKL", 10), {6, 75})));
        EXPECT_EQ(script::row(19), rowOf(withBars({}, {4, 6, 75, 77})));
        EXPECT_EQ(script::row(20), rowOf(withBars(keysOnRow("ZXCVBNM", 11), {4, 6, 8, 73, 75, 77})));
        EXPECT_EQ(script::row(21), rowOf(withBars({}, {2, 4, 6, 8, 73, 75, 77, 79})));
        EXPECT_EQ(script::row(22), rowOf(withBars({}, {2, 4, 6, 8, 10, 71, 73, 75, 77, 79})));
        // The invitation has to survive between the hands, since the demo draws around it.
        EXPECT_EQ(script::row(23), rowOf(withBars({{25, invitation}}, {2, 4, 6, 8, 10, 71, 73, 75, 77, 79})));
    }

    // Members are built in this order: console refers into session and tutor is built on console,
    // so session must stay first.
    script::Session session;
    Console& console = session.console;
    // The tutor is built before SetUp writes letters.key, so the template can be read no earlier
    // than introDemo().
    Tutor tutor{console, {"zu.txt", "zucourse.txt", KeyboardSource::file("letters.key"), "zu.rec"}, DisplayMode::colour};
    std::filesystem::path home;
    std::filesystem::path folder;
};

TEST_F(IntroDemoTest, KeyWaitingAtTheStartSkipsTheDrawingButNotTheTemplate) {
    // Without a delay the key is already waiting when the demo starts.
    script::key('x');
    EXPECT_THROW(tutor.introDemo(), KeyPressed);
    // 10 + 9 + 7 keys with two codes each, small and capital letter.
    EXPECT_EQ(tutor.keyTable().keyCount, 52);
    EXPECT_EQ(tutor.keyTable().entries[0].code, 'q');
    // The last number in the template, which shows that the file was read to its end.
    EXPECT_EQ(tutor.keyTable().fingerColour[9], 13);
    for (int y = 1; y <= 22; ++y) EXPECT_EQ(script::row(y), std::string(screenColumns, ' ')) << "row " << y;
    EXPECT_EQ(script::row(23), rowOf({{25, invitation}}));
    EXPECT_TRUE(script::tones().empty());
    // The script clock stands still unless something sounds or waits, so zero means that neither
    // happened.
    EXPECT_EQ(script::now(), 0u);
    EXPECT_TRUE(console.keyWaiting()) << "the key is left for start-up to read";
}

TEST_F(IntroDemoTest, KeyArrivingMidwayLeavesThePartRowTheLitKeyAndTheBlinkingFinger) {
    // Seven letters take 980 ms; the key arrives during the tone of h and is found right after it.
    script::key('x', 1000);
    // 980 ms is 7 tones of 20 ms plus pauses of 123 down to 117 ms, 840 in all. The tone of h then
    // runs from 980 to 1000.
    EXPECT_THROW(tutor.introDemo(), KeyPressed);
    // h is already in the typed row, because a letter is echoed before the check that ends the
    // run.
    expectDemoScreen("abcdefgh");
    // H, at column 35, is still lit: the exception leaves the screen as it was at that moment.
    EXPECT_EQ(script::attrs(18), attrsOf(screenAttr, {{6, fingerAttr}, {10, keyAttr}, {15, keyAttr}, {20, keyAttr},
                                                      {25, keyAttr}, {30, keyAttr}, {35, lit}, {40, keyAttr},
                                                      {45, keyAttr}, {50, keyAttr}, {75, fingerAttr}}));
    std::set<std::pair<int, int>> blinking = invitationCells();
    blinking.emplace(35, 18);                 // the lit key blinks
    blinking.merge(cellsOf(73, 73, 20, 23));  // the right index types h
    EXPECT_EQ(blinkingCells(), blinking);
    // One tone for each letter from a to h; i never sounds.
    EXPECT_EQ(script::tones().size(), 8u);
    EXPECT_EQ(script::now(), 1000u);
    // The demo only notices the key and does not read it.
    EXPECT_TRUE(console.keyWaiting());
}

TEST_F(IntroDemoTest, RunToItsEndLeavesBothRowsNoLitKeyAndASteadyFinger) {
    tutor.introDemo();
    expectDemoScreen("abcdefghijklmnopqrstuvwxyz");
    // The model alphabet is light green on blue, 26 cells from column 2 to 27.
    EXPECT_EQ(script::attrs(10), attrsOf(screenAttr, [] {
                  std::vector<std::pair<int, int>> cells;
                  for (int x = 2; x <= 27; ++x) cells.emplace_back(x, 0x1A);
                  return cells;
              }()));
    EXPECT_EQ(script::attrs(20), attrsOf(screenAttr, {{4, fingerAttr}, {6, fingerAttr}, {8, fingerAttr}, {11, keyAttr},
                                                      {16, keyAttr}, {21, keyAttr}, {26, keyAttr}, {31, keyAttr},
                                                      {36, keyAttr}, {41, keyAttr}, {73, fingerAttr}, {75, fingerAttr},
                                                      {77, fingerAttr}}));
    // The finger that typed z has been redrawn steady, which leaves only the invitation blinking.
    EXPECT_EQ(blinkingCells(), invitationCells());
    for (int y = 16; y <= 20; ++y)
        for (int x = 1; x <= screenColumns; ++x) EXPECT_NE(script::attrAt(x, y), lit) << x << "," << y;

    const auto& tones = script::tones();
    // An assertion rather than an expectation, since tones[0] is read further down.
    ASSERT_EQ(tones.size(), 26u);
    for (std::size_t i = 0; i < tones.size(); ++i) {
        EXPECT_EQ(tones[i].hz, 400) << "tone " << i;
        EXPECT_EQ(tones[i].lengthMs, 20u) << "tone " << i;
        // After each tone a pause of 123 ms for a, one less for every later letter.
        if (i > 0) {
            // From a to b that is 20 + 123 - 0 = 143 ms, from y to z 20 + 123 - 24 = 119 ms. The
            // guard above keeps the unsigned i - 1 from wrapping.
            EXPECT_EQ(tones[i].startMs - tones[i - 1].startMs, 20u + 123u - (i - 1)) << "tone " << i;
        }
    }
    EXPECT_EQ(tones[0].startMs, 0u);
    // 26 tones of 20 ms make 520, and the pauses from 123 down to 98 make 2873. The pause after z
    // is included.
    EXPECT_EQ(script::now(), 3393u);
}

TEST_F(IntroDemoTest, TheDemoLeavesTheCursorAfterTheTypedRow) {
    tutor.introDemo();
    // Column 2 plus 26 letters.
    EXPECT_EQ(console.cursorColumn(), 28);
    EXPECT_EQ(console.cursorRow(), 11);
}

// Death tests write what the screen showed at the moment of exit after the error line, so the
// parent can check both.
void reportErrorRow() {
    // Goes to standard error because that is the stream EXPECT_EXIT matches. exit() does not
    // destroy the fixture, so the script's screen can still be read here.
    std::fprintf(stderr, "row 10 was: %s; attribute %02x\n", script::row(10).c_str(), script::attrAt(10, 10));
}

// Escapes what a regular expression would interpret, so that "us(nonexistent)" becomes
// "us\(nonexistent\)" and matches itself.
std::string literally(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (std::string("\\.[]()*+?{}|^$").find(c) != std::string::npos) out += '\\';
        out += c;
    }
    return out;
}

struct UnopenableCase {
    const char* name;
    const char* file;          // or the layout asked for
    bool layout = false;
    // With nullptr the environment is left as it is.
    const char* xkbRoot = nullptr;  // XKB_CONFIG_ROOT for the run
};

class UnopenableTemplateTest : public IntroDemoTest, public ::testing::WithParamInterface<UnopenableCase> {};

TEST_P(UnopenableTemplateTest, ShowsTheErrorAndEndsWithStatus1) {
    std::filesystem::create_directory("folder.key");
    std::ofstream("locked.key") << lettersTemplate;
    // The temporary stream above closed the file at the end of its statement, so the text is
    // complete before access is taken away.
    std::filesystem::permissions("locked.key", std::filesystem::perms::none);
    if (std::string(GetParam().file) == "locked.key" && geteuid() == 0) GTEST_SKIP() << "root reads any file";

    KeyboardSource keyboard = GetParam().layout ? KeyboardSource::keymap(GetParam().file) : KeyboardSource::file(GetParam().file);
    // The fixture's own tutor is tied to letters.key, so each case needs another one on the same
    // console.
    Tutor named(console, {"zu.txt", "zucourse.txt", keyboard, "zu.rec"}, DisplayMode::colour);
    std::string message = std::string("Error: ") + GetParam().file + " can not open keyboard template --Quit now";
    // rowOf fills the row to its full width, so leftovers beside the message would fail the match.
    std::string shown = rowOf({{10, message}});
    // The statement runs in a child process, so the exit handler and the changed environment do
    // not reach the other tests. The handler is registered before introDemo(), which does not
    // return. The pattern is anchored at both ends: standard error holds the message and the
    // reported row and nothing else.
    EXPECT_EXIT(
        {
            std::atexit(reportErrorRow);
            if (GetParam().xkbRoot) setenv("XKB_CONFIG_ROOT", GetParam().xkbRoot, 1);
            named.introDemo();
        },
        ::testing::ExitedWithCode(1),
        "^" + literally(message + "\nrow 10 was: " + shown + "; attribute 9e\n") + "$");
}

// A layout that cannot be had gives the same message and status as a file that cannot be opened,
// with the layout's name in the place of the file name.
INSTANTIATE_TEST_SUITE_P(Templates, UnopenableTemplateTest,
                         ::testing::Values(UnopenableCase{"Missing", "missing.key"},
                                           UnopenableCase{"Folder", "folder.key"},
                                           UnopenableCase{"Unreadable", "locked.key"},
                                           UnopenableCase{"UnknownLayout", "xx", true},
                                           UnopenableCase{"UnknownVariant", "us(nonexistent)", true},
                                           UnopenableCase{"LayoutWithoutXkbData", "de", true, "/nonexistent/xkb"}),
                         [](const ::testing::TestParamInfo<UnopenableCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zu
