// Terminal byte sequences to PC key presses, across the common terminal encodings.
#include "console/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zu {
namespace {

// Feeds terminal bytes to a KeyDecoder and checks the presses that come out: a character code, or
// code 0 with a PC scan code for a key without a character. This helper hands over all the bytes
// at once and takes presses until none is left, with the end of the bytes counted as the end of
// input. Tests of split or pending input drive the decoder themselves: next(false) holds back an
// unfinished sequence until more bytes are fed or next(true) settles it.
std::vector<KeyPress> decode(const std::string& bytes, bool complete = true) {
    KeyDecoder decoder;
    decoder.feed(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    std::vector<KeyPress> out;
    while (auto press = decoder.next(complete)) out.push_back(*press);
    return out;
}

struct SequenceCase {
    const char* name;
    std::string bytes;
    int code;
    int scan;
};

class KeySequenceTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(KeySequenceTest, DecodesToOnePress) {
    auto presses = decode(GetParam().bytes);
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0].code, GetParam().code);
    // A press with a character code is judged by the code alone; the 0 in the scan column of those
    // rows is not compared.
    if (GetParam().code == 0) {
        EXPECT_EQ(presses[0].scan, GetParam().scan);
    }
}

// Several encodings lead to one key: Home arrives in four forms, all giving scan code 71. A number
// after the semicolon is the modifier, 2 for Shift, 3 for Alt and 5 for Ctrl, so F1 turns from 59
// into 84 with Shift. ESC before a plain character means Alt, and ESC O, the opening of the
// application sequences, is Alt+O when nothing follows. Text beyond ASCII comes in as UTF-8 and
// leaves as a code page 437 code. The literal for Alt1 is split because a hex escape would swallow
// the digit after it.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeySequenceTest,
    ::testing::Values(
        SequenceCase{"XtermUp", "\x1b[A", 0, 72}, SequenceCase{"XtermDown", "\x1b[B", 0, 80},
        SequenceCase{"XtermRight", "\x1b[C", 0, 77}, SequenceCase{"XtermLeft", "\x1b[D", 0, 75},
        SequenceCase{"ApplicationUp", "\x1bOA", 0, 72}, SequenceCase{"XtermHome", "\x1b[H", 0, 71},
        SequenceCase{"XtermEnd", "\x1b[F", 0, 79}, SequenceCase{"ApplicationHome", "\x1bOH", 0, 71},
        SequenceCase{"Vt220Home", "\x1b[1~", 0, 71}, SequenceCase{"Vt220End", "\x1b[4~", 0, 79},
        SequenceCase{"RxvtHome", "\x1b[7~", 0, 71}, SequenceCase{"RxvtEnd", "\x1b[8~", 0, 79},
        SequenceCase{"Insert", "\x1b[2~", 0, 82}, SequenceCase{"Delete", "\x1b[3~", 0, 83},
        SequenceCase{"PageUp", "\x1b[5~", 0, 73}, SequenceCase{"PageDown", "\x1b[6~", 0, 81},
        SequenceCase{"XtermF1", "\x1bOP", 0, 59}, SequenceCase{"XtermF4", "\x1bOS", 0, 62},
        SequenceCase{"RxvtF1", "\x1b[11~", 0, 59}, SequenceCase{"RxvtF4", "\x1b[14~", 0, 62},
        SequenceCase{"LinuxF1", "\x1b[[A", 0, 59}, SequenceCase{"LinuxF5", "\x1b[[E", 0, 63},
        SequenceCase{"F5", "\x1b[15~", 0, 63}, SequenceCase{"F6", "\x1b[17~", 0, 64},
        SequenceCase{"F10", "\x1b[21~", 0, 68}, SequenceCase{"F11", "\x1b[23~", 0, 133},
        SequenceCase{"F12", "\x1b[24~", 0, 134}, SequenceCase{"ShiftF1", "\x1b[1;2P", 0, 84},
        SequenceCase{"CtrlF12", "\x1b[24;5~", 0, 138}, SequenceCase{"AltF12", "\x1b[24;3~", 0, 140},
        SequenceCase{"CtrlLeft", "\x1b[1;5D", 0, 115}, SequenceCase{"CtrlRight", "\x1b[1;5C", 0, 116},
        SequenceCase{"CtrlHome", "\x1b[1;5H", 0, 119}, SequenceCase{"CtrlPageUp", "\x1b[5;5~", 0, 132},
        SequenceCase{"ShiftTab", "\x1b[Z", 0, 15}, SequenceCase{"AltQ", "\x1bq", 0, 16},
        SequenceCase{"AltCapitalM", "\x1bM", 0, 50}, SequenceCase{"Alt1", "\x1b" "1", 0, 120},
        SequenceCase{"AltO", "\x1bO", 0, 24}, SequenceCase{"LoneEsc", "\x1b", 27, 0},
        SequenceCase{"Delete127IsBackspace", "\x7f", 8, 0}, SequenceCase{"CtrlHIsBackspace", "\x08", 8, 0},
        SequenceCase{"Enter", "\r", 13, 0}, SequenceCase{"CtrlC", "\x03", 3, 0},
        SequenceCase{"CtrlBackslash", "\x1c", 28, 0}, SequenceCase{"CtrlZ", "\x1a", 26, 0},
        SequenceCase{"PoundSignInUtf8", "\xc2\xa3", 156, 0}, SequenceCase{"NotSignInUtf8", "\xc2\xac", 170, 0},
        SequenceCase{"EAcuteInUtf8", "\xc3\xa9", 130, 0}, SequenceCase{"BlockInUtf8", "\xe2\x96\x88", 219, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyDecoderTest, UnknownSequencesAndGlyphlessCharactersAreDropped) {
    // The two unknown sequences are swallowed whole, so none of their digits leak out as typed
    // text. The three bytes from e4 are valid UTF-8 for a character that code page 437 lacks, and
    // ff never occurs in UTF-8. The letter after each shows that decoding resumes at the next
    // byte.
    auto presses = decode("\x1b[99~a\x1b[200;9Xb\xe4\xb8\xad" "c\xff" "d");
    ASSERT_EQ(presses.size(), 4u);
    EXPECT_EQ(presses[0].code, 'a');
    EXPECT_EQ(presses[1].code, 'b');
    EXPECT_EQ(presses[2].code, 'c');
    EXPECT_EQ(presses[3].code, 'd');
}

TEST(KeyDecoderTest, SequenceSplitOverTwoReadsIsOneKey) {
    KeyDecoder decoder;
    const std::uint8_t first[] = {0x1b, '['};
    const std::uint8_t rest[] = {'1', '5', '~', 'x'};
    decoder.feed(first, sizeof first);
    // ESC and the bracket could still become many keys, so they are kept and not given out as two
    // presses.
    EXPECT_FALSE(decoder.next(false).has_value());
    EXPECT_TRUE(decoder.hasBytes());
    decoder.feed(rest, sizeof rest);
    auto f5 = decoder.next(false);
    ASSERT_TRUE(f5.has_value());
    EXPECT_EQ(f5->code, 0);
    EXPECT_EQ(f5->scan, 63);
    // The x was fed together with the end of F5, and taking F5 must leave it for the next call.
    EXPECT_EQ(decoder.next(false)->code, 'x');
}

TEST(KeyDecoderTest, EscWaitsForItsRestUntilTakenAsComplete) {
    KeyDecoder decoder;
    const std::uint8_t escByte[] = {0x1b};
    decoder.feed(escByte, 1);
    EXPECT_FALSE(decoder.next(false).has_value());
    // Nothing new has been fed: the same byte is now settled as the Esc key, because the caller
    // says that no more belongs to it.
    auto lone = decoder.next(true);
    ASSERT_TRUE(lone.has_value());
    EXPECT_EQ(lone->code, 27);
    EXPECT_FALSE(decoder.hasBytes());
}

TEST(KeyDecoderTest, EscFollowedByEscIsTwoEscKeys) {
    // ESC before a plain character would be Alt with that key; a second ESC is the exception and
    // gives two presses.
    auto presses = decode("\x1b\x1b");
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0].code, 27);
    EXPECT_EQ(presses[1].code, 27);
}

TEST(KeyDecoderTest, TypedTextPassesThroughByteForByte) {
    auto presses = decode("Hi, 5!");
    std::string typed;
    for (auto p : presses) typed += char(p.code);
    EXPECT_EQ(typed, "Hi, 5!");
}

}  // namespace
}  // namespace zu
