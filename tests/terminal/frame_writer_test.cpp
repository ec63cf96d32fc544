// The frame writer against a small emulated terminal: after every frame the terminal shows the model
// cell for cell on every kind of terminal, and the bytes are as few as the terminal allows.
#include "console/terminal/frame_writer.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "console/cp437.h"
#include "tests/support/test_terminals.h"

namespace zu::terminal {
namespace {

using script::TestTerminal;

// A PC attribute byte holds the foreground in its low four bits, the background in the next three
// and blink in the top bit. So 0x9D is 0x80 for blink, 0x10 for a blue background and 0x0D for
// light magenta.
constexpr std::uint8_t onBlue = 0x17, whiteOnBlue = 0x1F, cyanOnBlue = 0x1B;
constexpr std::uint8_t blinkingMagentaOnBlue = 0x9D, blinkingBlackOnCyan = 0xB0, blinkingWhiteOnBlue = 0x9F;

// Model columns run from 1, so the first count cells are 1 to count. Going through Unicode to
// UTF-8 gives the same form in which the emulator returns a row.
std::string expectedRow(const ScreenModel& model, int y, int count) {
    std::string out;
    for (int x = 1; x <= count; ++x) out += script::utf8(cp437ToUnicode(model.cell(x, y).ch));
    return out;
}

// Colours are compared as pens, not as attribute bytes, because the same byte becomes a different
// pen with another colour depth or another way of showing blink.
std::string expectedPens(const ScreenModel& model, int y, int count, ColourDepth depth, BlinkShown blink) {
    std::string out;
    for (int x = 1; x <= count; ++x) {
        Pen pen = penOf(depth, blink, model.cell(x, y).attr);
        out += script::penDump({pen.foreground, pen.background, pen.bold, pen.blink, pen.reverse});
    }
    return out;
}

// Matches do not overlap, since the search goes on behind the one found. The part must not be
// empty: the position would then never advance and the loop would not end.
int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// A writer and the terminal it writes to.
class Rig {
public:
    explicit Rig(TestTerminal which) : Rig(script::testTerminal(which)) {}
    // The later members are built from setup, not from chosen, which has been moved from by then.
    explicit Rig(script::TestTerminalSetup chosen)
        : setup(std::move(chosen)),
          terminal(setup.rows, setup.columns, setup.autoMargins, setup.lateWrap),
          blink(blinkShownOn(setup.depth, !setup.strings.blink.empty(), false)),
          writer(setup.strings, setup.depth, blink) {
        // The writer's constructor is not told the size of the window, so it is given here before
        // the first frame.
        writer.resize(setup.rows, setup.columns);
    }

    // The result refers to the member and is overwritten by the next call. The emulator keeps its
    // screen between calls, so a frame that sends just the changes is still checked against the
    // full picture.
    const std::string& present(const ScreenModel& model) {
        bytes.clear();
        writer.frame(model, bytes);
        terminal.feed(bytes);
        return bytes;
    }

    // The model rows the terminal's rows show, in order: on 24 rows, all but row 25 while it is
    // blank, else all but row 2.
    std::vector<int> rowsShown(const ScreenModel& model) const {
        std::vector<int> rows;
        int leftOut = 0;
        // The check for blank looks at characters alone: spaces on a coloured background still
        // count as blank. 0 leaves nothing out, as model rows start at 1. With text on row 25, row
        // 2 goes and the terminal's second row shows model row 3.
        if (setup.rows == screenRows - 1) leftOut = expectedRow(model, screenRows, screenColumns) == std::string(80, ' ') ? 25 : 2;
        for (int y = 1; y <= screenRows; ++y)
            if (y != leftOut) rows.push_back(y);
        return rows;
    }

    // Text and pens are compared row by row, then the cursor. Scrolls and unknown sequences are
    // checked as well, because a wrong byte can do harm that a later write in the same frame
    // covers up.
    void expectShows(const ScreenModel& model, const std::string& when) {
        // A terminal that scrolls at its last cell and cannot stop doing so never shows that cell.
        bool lastCellDrawable = setup.lateWrap || !setup.strings.marginsOff.empty() || setup.columns > screenColumns;
        std::vector<int> rows = rowsShown(model);
        int cursorRow = -1;
        for (int t = 0; t < int(rows.size()); ++t) {
            int y = rows[std::size_t(t)];
            // This stays -1 if the model's cursor is on the row left out, and that is what marks
            // the cursor as hidden below.
            if (y == model.row()) cursorRow = t;
            // Just the bottom row loses a cell, and it is compared over 79 columns.
            int count = t == setup.rows - 1 && !lastCellDrawable ? screenColumns - 1 : screenColumns;
            EXPECT_EQ(terminal.row(t, count), expectedRow(model, y, count)) << when << ", row " << y;
            EXPECT_EQ(terminal.pens(t, count), expectedPens(model, y, count, setup.depth, blink)) << when << ", row " << y;
        }
        // A cursor on the row left out is not shown.
        bool cursorShown = model.cursorVisible() && cursorRow >= 0;
        // A terminal with no string for hiding its cursor cannot be held to the model's wish.
        if (!setup.strings.hideCursor.empty()) {
            EXPECT_EQ(terminal.cursorVisible(), cursorShown) << when;
        }
        if (cursorShown) {
            EXPECT_EQ(terminal.cursorRow(), cursorRow) << when;
            // The emulator counts columns from 0 and the model from 1.
            EXPECT_EQ(terminal.cursorColumn(), model.column() - 1) << when;
        }
        EXPECT_EQ(terminal.scrolls(), 0) << when;
        EXPECT_EQ(terminal.unknown(), std::vector<std::string>{}) << when;
    }

    // Members are initialised in the order they are declared here, whatever the constructor's list
    // says. setup must stay first and blink before writer, since the later ones read them.
    script::TestTerminalSetup setup;
    script::TerminalEmulator terminal;
    BlinkShown blink;
    FrameWriter writer;
    std::string bytes;
};

// The model's cursor and attribute stay changed afterwards. A case that wants the cursor at a
// certain cell therefore moves it last.
void writeAt(ScreenModel& model, int x, int y, std::uint8_t attr, const char* text) {
    model.moveTo(x, y);
    model.setAttribute(attr);
    model.write(text);
}

// Takes a raw code page 437 byte, so block glyphs such as 0xB2 and 0xDB can be written, as can
// byte 0.
void writeCode(ScreenModel& model, int x, int y, std::uint8_t attr, std::uint8_t ch) {
    model.moveTo(x, y);
    model.setAttribute(attr);
    model.write(ch);
}

// A blue screen with a line to type, a keyboard row and finger bars in both hands, as the line
// modes draw them.
void practiceScreen(ScreenModel& model) {
    // The attribute is set before the clear because the cleared cells take it; in the other order
    // the screen would not be blue.
    model.setAttribute(onBlue);
    model.clear();
    writeAt(model, 3, 9, whiteOnBlue, "the quick brown fox jumps over the lazy dog");
    writeAt(model, 4, 14, cyanOnBlue, "Q W E R T Y U I O P");
    for (int y = 15; y <= 20; ++y) {
        writeCode(model, 8, y, blinkingMagentaOnBlue, 0xB2);
        writeCode(model, 73, y, cyanOnBlue, 0xB2);
    }
    // This is the cell where typeKey writes its echo for n = 0.
    model.moveTo(3, 10);
}

// One typed key: its echo, the lit key moved on, the finger bars of the two hands swapped.
void typeKey(ScreenModel& model, int n) {
    // The line has 43 characters, so n may run from 0 to 42.
    const char* line = "the quick brown fox jumps over the lazy dog";
    writeCode(model, 3 + n, 10, whiteOnBlue, std::uint8_t(line[n]));
    // The ten letters stand on even columns 4 to 22. For n = 0 the light goes from 4 to 6, and for
    // n = 9 it wraps from 22 back to 4.
    int from = 4 + 2 * (n % 10), to = 4 + 2 * ((n + 1) % 10);
    // The glyph is read back from the model, so only the attribute of the key changes.
    writeCode(model, from, 14, cyanOnBlue, std::uint8_t(model.cell(from, 14).ch));
    writeCode(model, to, 14, blinkingBlackOnCyan, std::uint8_t(model.cell(to, 14).ch));
    // practiceScreen starts with the left bar blinking and n = 0 makes the right one blink. Calls
    // with n rising by one from 0 therefore change all twelve bar cells at each key.
    bool leftBlinks = n % 2 == 1;
    for (int y = 15; y <= 20; ++y) {
        writeCode(model, 8, y, leftBlinks ? blinkingMagentaOnBlue : cyanOnBlue, 0xB2);
        writeCode(model, 73, y, leftBlinks ? cyanOnBlue : blinkingMagentaOnBlue, 0xB2);
    }
    model.moveTo(4 + n, 10);
}

// The run function knows nothing of the terminal, so one script serves every kind. A frame is
// checked only where the script calls frame.
struct Scenario {
    const char* name;
    // Changes the model between frames; frame() presents it and checks the terminal.
    std::function<void(ScreenModel&, const std::function<void(const std::string&)>& frame)> run;
};

const Scenario scenarios[] = {
    {"Typing",
     [](ScreenModel& model, const auto& frame) {
         practiceScreen(model);
         frame("practice screen");
         // Twelve keys take the lit key past the end of its row of ten letters and back to the
         // start.
         for (int n = 0; n < 12; ++n) {
             typeKey(model, n);
             frame("key " + std::to_string(n));
         }
     }},
    {"ScreensReplaced",
     [](ScreenModel& model, const auto& frame) {
         model.setAttribute(0x07);
         model.clear();
         writeAt(model, 30, 12, 0x0E, "1 Course");
         writeAt(model, 30, 13, 0x8C, "2 Letters");
         // The cursor is hidden for the menu and shown again with the next screen, so both
         // switches happen along with a full repaint.
         model.setCursorVisible(false);
         frame("menu");
         practiceScreen(model);
         model.setCursorVisible(true);
         frame("practice");
         model.setAttribute(0x4F);
         model.clear();
         frame("red screen");
         model.setAttribute(0x07);
         model.clear();
         frame("black screen");
     }},
    {"EdgesOfTheScreen",
     [](ScreenModel& model, const auto& frame) {
         model.setAttribute(0x1E);
         model.clear();
         frame("yellow on blue");
         // The blink bit alternates down the column: odd rows get 0x9A and even rows 0x1A. The pen
         // thus changes right at the margin, where a terminal may have a wrap pending.
         for (int y = 1; y <= screenRows; ++y) writeCode(model, 80, y, std::uint8_t(0x1A + (y % 2) * 0x80), 'a' + y % 26);
         frame("last column");
         // The bottom right cell comes first among the corners to be changed. Drawing it scrolls a
         // terminal that wraps at once, and expectShows demands zero scrolls.
         writeCode(model, 80, 25, 0x2F, 0xDB);
         writeCode(model, 1, 25, 0x2F, 0xDB);
         writeCode(model, 80, 1, 0x2F, 0xDB);
         model.moveTo(80, 25);
         frame("corners, cursor in the last cell");
         model.moveTo(1, 1);
         model.setAttribute(0x71);
         // Four spaces over spaces change the background alone. A writer that compared just
         // characters would miss them.
         model.write("    ");
         model.moveTo(80, 24);
         frame("cursor at the end of a row");
     }},
    {"GroundComesAndGoes",
     [](ScreenModel& model, const auto& frame) {
         // On 24 rows this frame leaves out row 25 and the next leaves out row 2. Every terminal
         // row below the first then shows another model row than before, so the writer cannot
         // compare by model row alone.
         practiceScreen(model);
         writeAt(model, 1, 2, 0x1E, "row two");
         frame("practice, row 25 blank");
         writeAt(model, 1, 25, 0x2A, "ground ground ground");
         writeAt(model, 5, 3, 0x1F, "falling");
         frame("ground on row 25");
         writeAt(model, 5, 3, 0x1F, "       ");
         writeAt(model, 5, 4, 0x1F, "falling");
         // While the ground fills row 25, a 24-row terminal does not show row 2, so there the
         // cursor has to be hidden although the model has it visible.
         model.moveTo(7, 2);
         frame("a word falls, the cursor on row 2");
         model.setAttribute(0x40);
         model.moveTo(1, 25);
         // Twenty spaces cover the twenty characters of the ground. The row is blank again by its
         // characters, though its background is now red, and row 2 returns.
         model.write("                    ");
         model.moveTo(5, 24);
         frame("row 25 blank again in another colour");
         writeCode(model, 80, 25, 0x17, 0);
         frame("a byte 0 shows blank too");
     }},
    {"RandomEdits",
     [](ScreenModel& model, const auto& frame) {
         // With a fixed seed, the same build makes the same edits on each run, so a failing frame
         // number can be met again.
         std::mt19937 random(20240);
         auto below = [&](int n) { return int(random() % unsigned(n)); };
         for (int f = 0; f < 40; ++f) {
             // About one frame in ten starts from a cleared screen of a random colour; the others
             // build on what is already there.
             if (below(10) == 0) {
                 model.setAttribute(std::uint8_t(below(256)));
                 model.clear();
             }
             // The count is drawn once, from 0 to 29. With 0 and no clear, just the cursor can
             // differ from the frame before.
             for (int n = below(30); n > 0; --n)
                 writeCode(model, 1 + below(80), 1 + below(25), std::uint8_t(below(256)), std::uint8_t(below(256)));
             model.moveTo(1 + below(80), 1 + below(25));
             model.setCursorVisible(below(4) != 0);
             frame("frame " + std::to_string(f));
         }
     }},
};

class FrameWriterShowsTest : public ::testing::TestWithParam<std::tuple<TestTerminal, int>> {};

TEST_P(FrameWriterShowsTest, TheTerminalShowsTheModelAfterEveryFrame) {
    Rig rig(std::get<0>(GetParam()));
    ScreenModel model;
    // The rig lives outside the callback, so every frame is written against the state the previous
    // one left on the same terminal.
    scenarios[std::get<1>(GetParam())].run(model, [&](const std::string& when) {
        rig.present(model);
        rig.expectShows(model, when);
    });
}

// Eleven terminals by five scenarios make 55 tests. The range is taken from the array's size, so a
// scenario added there is run without a change here.
INSTANTIATE_TEST_SUITE_P(
    Terminals, FrameWriterShowsTest,
    ::testing::Combine(::testing::Values(TestTerminal::xterm, TestTerminal::eightColours, TestTerminal::vt100,
                                         TestTerminal::cursorAddressOnly, TestTerminal::earlyWrap,
                                         TestTerminal::earlyWrapFixed, TestTerminal::xtermLarger,
                                         TestTerminal::xterm24Rows, TestTerminal::xtermWithoutBlink,
                                         TestTerminal::eightColoursWithoutBlink, TestTerminal::vt100WithoutBlink),
                       ::testing::Range(0, int(std::size(scenarios)))),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so the names of
        // terminals and scenarios must keep to them.
        return std::string(script::testTerminal(std::get<0>(info.param)).name) + "_" +
               scenarios[std::get<1>(info.param)].name;
    });

// Small changes on xterm after a blue screen with the cursor at (10, 5): the exact bytes.
struct BytesCase {
    const char* name;
    std::function<void(ScreenModel&)> change;
    std::string bytes;
    // A frame of its own before the change, where a case needs the pen or cursor elsewhere.
    std::function<void(ScreenModel&)> before = nullptr;
};

class FrameWriterBytesTest : public ::testing::TestWithParam<BytesCase> {};

TEST_P(FrameWriterBytesTest, WritesTheCheapestBytes) {
    Rig rig(TestTerminal::xterm);
    ScreenModel model;
    model.setAttribute(onBlue);
    model.clear();
    model.moveTo(10, 5);
    // The first frame clears and paints everything. Its bytes are dropped, and it leaves a known
    // pen, grey on blue, with the cursor at (10, 5).
    rig.present(model);
    if (GetParam().before) {
        GetParam().before(model);
        rig.present(model);
    }
    GetParam().change(model);
    EXPECT_EQ(rig.present(model), GetParam().bytes);
    // Exact bytes alone could agree with a wrong expectation, so the picture is checked too.
    rig.expectShows(model, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Xterm, FrameWriterBytesTest,
    ::testing::Values(
        BytesCase{"NothingChanged", [](ScreenModel&) {}, ""},
        BytesCase{"EchoAtTheCursor", [](ScreenModel& m) { writeCode(m, 10, 5, onBlue, 'x'); }, "x"},
        BytesCase{"EchoInAnotherColour", [](ScreenModel& m) { writeCode(m, 10, 5, whiteOnBlue, 'x'); }, "\x1b[97mx"},
        BytesCase{"CellElsewhereAndBack",
                  [](ScreenModel& m) {
                      // The pen already fits, so no colour is sent. Writing moved the model's
                      // cursor, and the moveTo after it is what calls for the address at the end.
                      writeCode(m, 20, 12, onBlue, 'y');
                      m.moveTo(10, 5);
                  },
                  "\x1b[12;20Hy\x1b[5;10H"},
        BytesCase{"CursorHiddenStaysWhereItIs",
                  [](ScreenModel& m) {
                      // The hide string leads the frame, ahead of the move and the cell, so the
                      // cursor is not seen travelling.
                      writeCode(m, 20, 12, onBlue, 'y');
                      m.setCursorVisible(false);
                  },
                  "\x1b[?25l\x1b[12;20Hy"},
        BytesCase{"BlinkAddedWithoutAReset",
                  [](ScreenModel& m) {
                      // Nothing has to be switched off to get from steady grey to blinking white.
                      // Blink and the new foreground are added, and the blue background is still
                      // in force.
                      writeCode(m, 30, 3, blinkingWhiteOnBlue, '*');
                      m.moveTo(10, 5);
                  },
                  "\x1b[3;30H\x1b[5m\x1b[97m*\x1b[5;10H"},
        BytesCase{"BarStepsDownTheColumn",
                  [](ScreenModel& m) {
                      // After a glyph the cursor stands one column right of the bar. "\n\b"
                      // reaches the next bar cell in 2 bytes where an address such as "\x1b[16;8H"
                      // takes 7, and the colour is sent just once.
                      for (int y = 15; y <= 20; ++y) writeCode(m, 8, y, cyanOnBlue, 0xB2);
                      m.setCursorVisible(false);
                  },
                  "\x1b[?25l\x1b[15;8H\x1b[96m\xe2\x96\x93\n\b\xe2\x96\x93\n\b\xe2\x96\x93\n\b\xe2\x96\x93\n\b\xe2\x96\x93"
                  "\n\b\xe2\x96\x93"},
        BytesCase{"ShortGapWrittenThrough",
                  [](ScreenModel& m) {
                      // The two spaces have not changed, but writing them again costs 2 bytes and
                      // skipping them with "\x1b[2C" would cost 4.
                      writeAt(m, 1, 20, onBlue, "ab  cd");
                      m.setCursorVisible(false);
                  },
                  "\x1b[?25l\x1b[15B\rab  cd"},
        BytesCase{"BlinkingCellThenEcho",
                  [](ScreenModel& m) {
                      // The echo goes first because the pen and the cursor already fit it. Drawing
                      // the blinking cell first would need a reset to get back to a steady pen.
                      writeCode(m, 40, 3, blinkingWhiteOnBlue, '*');
                      writeCode(m, 10, 5, onBlue, 'x');
                  },
                  "x\x1b[3;40H\x1b[5m\x1b[97m*\x1b[5;11H"},
        // The pen blinks from the frame before: blinking cells first, the echo last, so the cursor
        // is where it belongs without a move.
        BytesCase{"EchoKeptForLastAfterBlinkingCells",
                  [](ScreenModel& m) {
                      // The plus sign takes the pen as it is. Blink can then be ended only by the
                      // reset, which also drops the colours, so 37 and 44 must be sent again
                      // before the echo.
                      writeCode(m, 31, 3, blinkingWhiteOnBlue, '+');
                      writeCode(m, 10, 5, onBlue, 'x');
                  },
                  "\x1b[3;31H+\x1b[5;10H\x1b(B\x1b[m\x1b[37m\x1b[44mx",
                  [](ScreenModel& m) {
                      // This earlier frame leaves the pen blinking white on blue, with the cursor
                      // back at (10, 5).
                      writeCode(m, 30, 3, blinkingWhiteOnBlue, '*');
                      m.moveTo(10, 5);
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// Blinking and steady cells change places in six rows at every key. Rows written in reading order
// would switch blinking off six times a key; grouped by attributes it is at most one reset a frame,
// and one switch to blinking.
TEST(FrameWriterTest, BlinkSwitchesAtMostOnceAFrame) {
    Rig rig(TestTerminal::xterm);
    ScreenModel model;
    practiceScreen(model);
    rig.present(model);
    std::size_t total = 0;
    for (int n = 0; n < 12; ++n) {
        typeKey(model, n);
        const std::string& bytes = rig.present(model);
        EXPECT_LE(occurrences(bytes, rig.setup.strings.resetAttributes), 1) << "key " << n;
        EXPECT_LE(occurrences(bytes, rig.setup.strings.blink), 1) << "key " << n;
        // The average below is a whole-number division, so a total of up to 1571 bytes for the
        // twelve keys passes.
        total += bytes.size();
    }
    // Twelve keys of about ten cells each: the echo, two keys and twelve bar cells.
    EXPECT_LE(total / 12, 130u);
}

TEST(FrameWriterTest, AfterForgettingClearsAndDrawsEveryCell) {
    Rig rig(TestTerminal::xterm);
    ScreenModel model;
    practiceScreen(model);
    rig.present(model);
    // These bytes reach the terminal without the writer knowing. They spoil two stretches of the
    // top row and leave the pen blinking and reversed.
    rig.terminal.feed("\x1b[1;1Hgarbage\x1b[5;7m over the screen");
    // Without this the unchanged model would give an empty frame and the garbage would stay.
    rig.writer.forget();
    const std::string& bytes = rig.present(model);
    // rfind from position 0 can match only at the start, so this tests for a prefix. The reset has
    // to precede the clear because xterm erases with the pen's current background.
    EXPECT_EQ(bytes.rfind(rig.setup.strings.resetAttributes + rig.setup.strings.clear, 0), 0u);
    rig.expectShows(model, "after forgetting");
}

TEST(FrameWriterTest, LeavingResetsThePenAndShowsTheCursorAtHome) {
    Rig rig(TestTerminal::xterm);
    ScreenModel model;
    practiceScreen(model);
    model.setCursorVisible(false);
    rig.present(model);
    std::string bytes;
    rig.writer.leave(bytes);
    EXPECT_EQ(bytes, rig.setup.strings.resetAttributes + "\x1b[H" + rig.setup.strings.showCursor);
    rig.terminal.feed(bytes);
    // A plain character shows what the next program would get: it lands in the first cell with
    // default colours and no attributes, which the dump writes as "--0".
    rig.terminal.feed("x");
    EXPECT_EQ(rig.terminal.row(0, 1), "x");
    EXPECT_EQ(rig.terminal.pens(0, 1), "--0");
    EXPECT_TRUE(rig.terminal.cursorVisible());
}

const std::vector<std::string> noticeLines = {"zu needs a window of at least 80 x 24.", "Please make this window larger."};

// The strings in shown are full rows padded with spaces, and there must be one for each of the
// rows, since the test indexes them without a check.
struct NoticeCase {
    const char* name;
    TestTerminal terminal;
    int rows, columns;
    std::vector<std::string> shown;
};

class FrameWriterNoticeTest : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(FrameWriterNoticeTest, IsCutToTheWindowWithoutScrolling) {
    const NoticeCase& c = GetParam();
    script::TestTerminalSetup setup = script::testTerminal(c.terminal);
    // The window has the size of the case, while the way it wraps comes from the kind of terminal.
    script::TerminalEmulator terminal(c.rows, c.columns, setup.autoMargins, setup.lateWrap);
    // Text from before must be gone afterwards, which shows that the notice clears the window and
    // does not merely write over it.
    terminal.feed("\x1b[2;1Hold text");
    FrameWriter writer(setup.strings, setup.depth, BlinkShown::blinking);
    writer.resize(c.rows, c.columns);
    std::string bytes;
    writer.notice(noticeLines, bytes);
    terminal.feed(bytes);
    for (int y = 0; y < c.rows; ++y) EXPECT_EQ(terminal.row(y), c.shown[std::size_t(y)]) << "row " << y;
    EXPECT_EQ(terminal.pens(0, 1), "--0");
    EXPECT_FALSE(terminal.cursorVisible());
    EXPECT_EQ(terminal.scrolls(), 0);
}

// In 20 columns the first line is cut right behind "of". On the single row of 12 only 11
// characters appear: a "w" in the last cell would make that terminal scroll, so the cell stays
// blank.
INSTANTIATE_TEST_SUITE_P(
    Windows, FrameWriterNoticeTest,
    ::testing::Values(NoticeCase{"FortyByTen", TestTerminal::xterm, 10, 40,
                                 {"zu needs a window of at least 80 x 24.  ", "Please make this window larger.         ",
                                  std::string(40, ' '), std::string(40, ' '), std::string(40, ' '),
                                  std::string(40, ' '), std::string(40, ' '), std::string(40, ' '),
                                  std::string(40, ' '), std::string(40, ' ')}},
                      NoticeCase{"NarrowerThanTheText", TestTerminal::xterm, 3, 20,
                                 {"zu needs a window of", "Please make this win", std::string(20, ' ')}},
                      NoticeCase{"OneRowThatScrollsAtItsEnd", TestTerminal::earlyWrapFixed, 1, 12, {"zu needs a  "}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameWriterTest, AfterANoticeTheNextFrameDrawsEveryCell) {
    Rig rig(TestTerminal::xterm);
    ScreenModel model;
    practiceScreen(model);
    rig.present(model);
    std::string bytes;
    rig.writer.notice(noticeLines, bytes);
    rig.terminal.feed(bytes);
    // The notice must really have replaced the screen, or the check after the next frame would
    // prove nothing. 38 is the length of its first line.
    EXPECT_EQ(rig.terminal.row(0, 38), noticeLines[0]);
    // The model has not changed since the first frame, so a writer that still trusted its old
    // picture would send nothing.
    rig.present(model);
    rig.expectShows(model, "after the notice");
}

// Without blink the finger bars that blink change their background instead: no attribute is
// switched, so no key costs a reset.
TEST(FrameWriterTest, SteadyBlinkIsABrightBackgroundAndCostsNoReset) {
    Rig rig(TestTerminal::xtermWithoutBlink);
    ScreenModel model;
    practiceScreen(model);
    rig.present(model);
    // A dumped pen takes three characters, so position 21 is where the eighth cell, the left bar,
    // begins. Attribute 0x9D becomes light magenta, d, on light blue, c, with no flag set.
    for (int y = 15; y <= 20; ++y) EXPECT_EQ(rig.terminal.pens(y - 1, 8).substr(21), "dc0") << "row " << y;
    for (int n = 0; n < 12; ++n) {
        typeKey(model, n);
        const std::string& bytes = rig.present(model);
        EXPECT_EQ(occurrences(bytes, rig.setup.strings.resetAttributes), 0) << "key " << n;
        rig.expectShows(model, "key " + std::to_string(n));
    }
    // The last key lit the next one black on light cyan.
    EXPECT_EQ(rig.terminal.pens(13, 8).substr(21), "0e0");
}

struct PaletteRig : Rig {
    PaletteRig() : Rig(withPalette()) {}
    // It has to be static, because it runs before the base class and so before the object exists.
    static script::TestTerminalSetup withPalette() {
        script::TestTerminalSetup setup = script::testTerminal(TestTerminal::xterm);
        setup.strings.setPalette = "\x1b]4;1;rgb:AA/00/00\x1b\\";
        setup.strings.restorePalette = "\x1b]104\x07";
        return setup;
    }
};

TEST(FrameWriterTest, SetsThePaletteOnceBeforeTheFirstFrameAndGivesItBackOnLeaving) {
    PaletteRig rig;
    const std::string set = rig.setup.strings.setPalette, restore = rig.setup.strings.restorePalette;
    ScreenModel model;
    practiceScreen(model);
    std::string bytes;
    // The tests with a palette call the writer directly and not present, so they look at the bytes
    // alone and the emulator never receives the palette strings.
    rig.writer.frame(model, bytes);
    EXPECT_EQ(bytes.rfind(set + rig.setup.strings.resetAttributes + rig.setup.strings.clear, 0), 0u);
    typeKey(model, 0);
    // Drops the first frame, which holds the one permitted setting. From here on the writer keeps
    // adding to the same string, so a single count covers the key, the forgetting and the notice.
    bytes.clear();
    rig.writer.frame(model, bytes);
    rig.writer.forget();
    rig.writer.frame(model, bytes);
    rig.writer.notice(noticeLines, bytes);
    rig.writer.frame(model, bytes);
    EXPECT_EQ(occurrences(bytes, set), 0) << "not again after a key, after forgetting or after a notice";
    EXPECT_EQ(occurrences(bytes, restore), 0);
    bytes.clear();
    rig.writer.leave(bytes);
    // The palette comes back as the very last thing, after whatever else leaving writes.
    EXPECT_EQ(bytes.substr(bytes.size() - restore.size()), restore);
    EXPECT_EQ(occurrences(bytes, restore), 1);
}

TEST(FrameWriterTest, LeavingBeforeAnyFrameLeavesThePaletteAlone) {
    PaletteRig rig;
    std::string bytes;
    // No frame has set the palette, so restoring it could undo colours that were there before the
    // program started.
    rig.writer.leave(bytes);
    EXPECT_EQ(occurrences(bytes, rig.setup.strings.restorePalette), 0);
}

// The writer counts one column a glyph; a glyph a terminal draws two columns wide would shift every
// cell after it on its row.
TEST(FrameWriterTest, EveryGlyphIsOneColumnWide) {
    const char* saved = std::setlocale(LC_CTYPE, nullptr);
    // The name is copied at once, because a later setlocale may overwrite the storage the pointer
    // refers to.
    std::string before = saved ? saved : "C";
    // wcwidth follows the current locale and may reject characters beyond ASCII in the plain "C"
    // one. If this locale is missing the test stops here, and a failed setlocale has changed
    // nothing that needs putting back.
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    for (int byte = 0; byte < 256; ++byte) EXPECT_EQ(wcwidth(wchar_t(cp437ToUnicode(std::uint8_t(byte)))), 1) << byte;
    // The locale belongs to the whole process, so later tests would otherwise run under this one.
    std::setlocale(LC_CTYPE, before.c_str());
}

}  // namespace
}  // namespace zu::terminal
