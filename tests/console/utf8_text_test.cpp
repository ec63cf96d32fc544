// UTF-8 texts as code page 437: every Latin-1 character the code page has, the folded
// punctuation, what becomes "?", broken and cut sequences, pieces split anywhere, and which file
// openings count as UTF-8 at all.
#include "console/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

namespace zu {
namespace {

// Turns UTF-8 texts into code page 437 bytes through a streaming decoder and compares the results
// with tables. The decoder appends to the caller's string and may hold back an unfinished
// sequence, so finish has to come last or a cut tail would never show up as "?". It also remembers
// whether the text has already begun, which is why this helper makes a fresh decoder for each
// text. The last table puts the opening bytes of files to readsAsUtf8, with no decoder involved.
std::string converted(const std::string& text) {
    Utf8ToCp437 decoder;
    std::string out;
    decoder.convert(text, out);
    decoder.finish(out);
    return out;
}

// Each character of the Latin-1 range that code page 437 holds, with its byte there.
struct Latin1Case {
    const char* utf8;
    // An int, because values from 128 up do not fit a signed char and the braces of the table
    // would reject the narrowing. The test casts it to char when it builds the expected text.
    int byte;
};
// The byte values must differ, since the test names are made from them. 158 and 159 are absent
// because the peseta and florin signs lie outside Latin-1; the conversion table covers them as 9E
// and 9F.
constexpr Latin1Case latin1Cases[] = {
    {"Ç", 128}, {"ü", 129}, {"é", 130}, {"â", 131}, {"ä", 132}, {"à", 133}, {"å", 134}, {"ç", 135},
    {"ê", 136}, {"ë", 137}, {"è", 138}, {"ï", 139}, {"î", 140}, {"ì", 141}, {"Ä", 142}, {"Å", 143},
    {"É", 144}, {"æ", 145}, {"Æ", 146}, {"ô", 147}, {"ö", 148}, {"ò", 149}, {"û", 150}, {"ù", 151},
    {"ÿ", 152}, {"Ö", 153}, {"Ü", 154}, {"¢", 155}, {"£", 156}, {"¥", 157}, {"á", 160}, {"í", 161},
    {"ó", 162}, {"ú", 163}, {"ñ", 164}, {"Ñ", 165}, {"ª", 166}, {"º", 167}, {"¿", 168}, {"¬", 170},
    {"½", 171}, {"¼", 172}, {"¡", 173}, {"«", 174}, {"»", 175}, {"ß", 225}, {"µ", 230}, {"±", 241},
    {"÷", 246}, {"°", 248}, {"·", 250}, {"²", 253},
};

class Latin1Letters : public ::testing::TestWithParam<Latin1Case> {};

// The neighbours x and y show that exactly the character's own two bytes are consumed: for é, 78
// C3 A9 79 must become 78 82 79.
TEST_P(Latin1Letters, BecomeTheirCodePageByte) {
    EXPECT_EQ(converted(std::string("x") + GetParam().utf8 + "y"), std::string("x") + char(GetParam().byte) + "y");
}

INSTANTIATE_TEST_SUITE_P(Utf8Text, Latin1Letters, ::testing::ValuesIn(latin1Cases),
                         [](const auto& info) { return "cp437_" + std::to_string(info.param.byte); });

struct ConversionCase {
    const char* name;
    // A std::string rather than a pointer, so that the case with a NUL inside keeps its full three
    // bytes.
    std::string utf8;
    std::string cp437;
};

// A character without a counterpart, or a valid start that is cut short, gives one "?": F0 9F 98
// at the end gives one. Bytes that cannot form a valid sequence count singly, so ED A0 80 gives
// three, because A0 may not follow ED. Some literals are split after a hex escape, since a
// following b would be read as another hex digit.
const ConversionCase conversionCases[] = {
    {"LeftSingleQuote", "‘a", "'a"},
    {"RightSingleQuote", "it’s", "it's"},
    {"LowSingleQuote", "‚a", "'a"},
    {"ReversedSingleQuote", "‛a", "'a"},
    {"Prime", "5′", "5'"},
    {"LeftDoubleQuote", "“a", "\"a"},
    {"RightDoubleQuote", "a”", "a\""},
    {"LowDoubleQuote", "„a", "\"a"},
    {"ReversedDoubleQuote", "‟a", "\"a"},
    {"DoublePrime", "5″", "5\""},
    {"Hyphen", "a‐b", "a-b"},
    {"NonBreakingHyphen", "a‑b", "a-b"},
    {"FigureDash", "a‒b", "a-b"},
    {"EnDash", "1–2", "1-2"},
    {"EmDash", "a—b", "a-b"},
    {"HorizontalBar", "―a", "-a"},
    {"EllipsisAsThreeDots", "so…", "so..."},
    {"NoBreakSpaceAsSpace", "a\xC2\xA0" "b", "a b"},
    {"FigureSpaceAsSpace", "1\xE2\x80\x87" "2", "1 2"},
    {"NarrowNoBreakSpaceAsSpace", "a\xE2\x80\xAF" "b", "a b"},
    {"BoxDrawingKept", "░▒▓║═", "\xB0\xB1\xB2\xBA\xCD"},
    {"GreekAndMathsKept", "αßΣ∞≤", "\xE0\xE1\xE4\xEC\xF3"},
    {"PesetaAndFlorinKept", "₧ƒ", "\x9E\x9F"},
    {"LatinLetterMissingFromTheCodePage", "Øã", "??"},
    {"EmojiAsOneQuestionMark", "a😀b", "a?b"},
    {"CjkAsOneQuestionMark", "語", "?"},
    {"CombiningAccentAsQuestionMark", "e\xCC\x81", "e?"},
    {"GlyphOfALineEndNeverALineEnd", "a◙b", "a?b"},
    {"GlyphOfTheEndMarkNeverTheEndMark", "a→b", "a?b"},
    {"SmileyOfByteOneNotByteOne", "☺", "?"},
    {"AsciiControlsAsThey", "a\tb\r\n\x1A", "a\tb\r\n\x1A"},
    {"NulKept", std::string("a\0b", 3), std::string("a\0b", 3)},
    {"BomDropped", "\xEF\xBB\xBF" "café", "caf\x82"},
    {"BomLaterIsAQuestionMark", "a\xEF\xBB\xBF" "b", "a?b"},
    {"TwoBomsDropOnlyTheFirst", "\xEF\xBB\xBF\xEF\xBB\xBF" "a", "?a"},
    {"CutTwoByteAtTheEnd", "ab\xC3", "ab?"},
    {"CutFourByteAtTheEnd", "x\xF0\x9F\x98", "x?"},
    {"CutSequenceBeforeAscii", "\xE2\x80x", "?x"},
    {"InvalidByte", "a\xFF" "b", "a?b"},
    {"LoneContinuationByte", "a\x80" "b", "a?b"},
    {"Latin1ByteInUtf8", "caf\xE9 é", "caf? \x82"},
    {"OverlongSlash", "\xC0\xAF", "??"},
    {"OverlongThreeByte", "\xE0\x80\xAF", "???"},
    {"Surrogate", "\xED\xA0\x80", "???"},
    {"PastTheLastCodePoint", "\xF4\x90\x80\x80", "????"},
    {"LastCodePoint", "\xF4\x8F\xBF\xBF", "?"},
};

class Conversions : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(Conversions, GiveTheCodePageText) { EXPECT_EQ(converted(GetParam().utf8), GetParam().cp437); }

// A file is read a block at a time, so a sequence may be cut anywhere between two pieces.
TEST_P(Conversions, GiveTheSameTextWhateverThePieces) {
    const std::string& text = GetParam().utf8;
    // The first and last cut hand over an empty piece, which must change nothing. For the three
    // bytes of 語, cuts 1 and 2 fall inside the sequence, and its single "?" must still come out
    // once.
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        Utf8ToCp437 decoder;
        std::string out;
        decoder.convert(text.substr(0, cut), out);
        decoder.convert(text.substr(cut), out);
        decoder.finish(out);
        EXPECT_EQ(out, GetParam().cp437) << "cut after " << cut << " bytes";
    }
    Utf8ToCp437 decoder;
    std::string out;
    // A four-byte sequence now takes four calls and a byte order mark three, so what is held back
    // has to survive several calls.
    for (char c : text) decoder.convert(std::string(1, c), out);
    decoder.finish(out);
    EXPECT_EQ(out, GetParam().cp437) << "a byte at a time";
}

INSTANTIATE_TEST_SUITE_P(Utf8Text, Conversions, ::testing::ValuesIn(conversionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8Text, ResetDropsACutSequenceAndTheNextByteOrderMark) {
    Utf8ToCp437 decoder;
    std::string out;
    // Leaves "a" in the output and C3 held back as a lead waiting for its second byte.
    decoder.convert("\xEF\xBB\xBF" "a\xC3", out);
    decoder.reset();
    decoder.convert("\xEF\xBB\xBF" "b", out);
    decoder.finish(out);
    EXPECT_EQ(out, "ab");
}

struct SniffCase {
    const char* name;
    std::string head;
    bool utf8;
};

// True takes a byte order mark or at least one complete multi-byte sequence, and nothing invalid.
// A sequence cut by the end is tolerated but proves nothing: E2 80 after "café " is true thanks to
// the é, while C3 after "abc" is false.
const SniffCase sniffCases[] = {
    {"Empty", "", false},
    {"AsciiOnly", "plain text\r\n", false},
    {"Accent", "café\n", true},
    {"CurlyQuotes", "“quoted”", true},
    {"BomAndAscii", "\xEF\xBB\xBF" "abc", true},
    {"CutByTheEndOfTheHead", "café \xE2\x80", true},
    {"OnlyACutSequence", "abc\xC3", false},
    {"Latin1Accent", "caf\xE9\n", false},
    {"Cp437BoxDrawing", "\xC9\xCD\xCD\xBB\n\xBA  \xBA\n", false},
    {"Cp437AccentThatLooksLikeALead", "\x82t\xE9", false},
    {"ValidThenInvalid", "café \xFF", false},
    {"Overlong", "\xC0\xAF" "é", false},
};

class Sniffing : public ::testing::TestWithParam<SniffCase> {};

TEST_P(Sniffing, DecidesHowAFileIsRead) { EXPECT_EQ(readsAsUtf8(GetParam().head), GetParam().utf8); }

INSTANTIATE_TEST_SUITE_P(Utf8Text, Sniffing, ::testing::ValuesIn(sniffCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zu
