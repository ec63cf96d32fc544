// Keys in a game set up by hand: locking by first letter, typing a word to its end, wrong keys,
// the shot, the scores and speed-ups of hits, and the summary figures.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

#include "console/console.h"
#include "tests/game/game_access.h"
#include "tests/game/screen_rows.h"
#include "tests/support/script.h"

namespace zu {
namespace {

using access = GameTestAccess;

// Hands key codes straight to the game's key handler, with words placed and drawn by hand, so
// nothing falls or spawns between keys. A first letter locks a word and moves it to the front of
// the list; later keys are compared with that front word until it is shot or a wrong key releases
// it. The tests follow this through the lock flag, the typed index, the order of the list and the
// colours on the screen. The virtual clock moves only while a shot is shown, which lets its length
// be measured.
FallingWord word(const char* text, int column, int row) {
    FallingWord w;
    std::memcpy(w.text, text, std::strlen(text) + 1);
    w.length = std::int16_t(std::strlen(text));
    w.column = std::int16_t(column);
    w.row = std::int16_t(row);
    return w;
}

class GameKeysTest : public ::testing::Test, protected ScriptedGame {
protected:
    void SetUp() override { access::resetGame(game); }
    void add(const FallingWord& w) {
        access::fallingWords(game).append(w);
        // No fall step runs here to draw the word, so it is drawn at once for the checks of the
        // screen to have something to compare.
        w.drawWord(console);
    }
    void type(const std::string& keys) {
        // The loop variable is unsigned so that a byte such as E9 arrives as 233 and not as a
        // negative number.
        for (unsigned char key : keys) access::handleKey(game, key);
    }
    List<FallingWord>& fallingWords() { return access::fallingWords(game); }
    std::string firstText() { return reinterpret_cast<const char*>(fallingWords().first().text); }
};

struct HitCase {
    const char* name;
    const char* word;
    // Five points a letter, except that a word of one letter earns only 1.
    int points;
};

void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class GameHitTest : public GameKeysTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(GameHitTest, TypedWordIsShotDownAndScores) {
    add(word(GetParam().word, 30, 6));
    // A bystander that shares no letter with the words typed. It keeps the list filled after the
    // shot and sits on another row, so row 6 can be checked for being blank.
    add(word("zzz", 50, 4));
    type(GetParam().word);
    EXPECT_EQ(access::score(game), 2000 + GetParam().points);
    EXPECT_EQ(access::hits(game), 1u);
    EXPECT_EQ(access::locked(game), 0);
    ASSERT_FALSE(fallingWords().isEmpty());
    EXPECT_EQ(firstText(), "zzz");
    EXPECT_EQ(fallingWords().first().typed, -1);
    EXPECT_EQ(script::row(6), std::string(80, ' '));
    EXPECT_EQ(script::row(1), rows::with({{34, "1"}, {68, std::to_string(2000 + GetParam().points)}}));
    // A reset at difficulty 3 starts with periods of 2750 and 430; one hit takes 4 off the first
    // and 1 off the second.
    EXPECT_EQ(access::spawnPeriod(game), 2750 - 4);
    EXPECT_EQ(access::fallPeriod(game), 430 - 1);
}

INSTANTIATE_TEST_SUITE_P(Words, GameHitTest,
                         ::testing::Values(HitCase{"OneLetterScores1", "a", 1}, HitCase{"TwoLettersScore10", "to", 10},
                                           HitCase{"FiveLettersScore25", "horse", 25}),
                         [](const ::testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

TEST_F(GameKeysTest, FirstLetterLocksTheFirstWordWithItAndMovesItToTheFront) {
    add(word("dog", 10, 5));
    add(word("cow", 20, 6));
    add(word("cat", 30, 7));
    // Both "cow" and "cat" begin with c; the one earlier in the list wins, whatever its row.
    type("c");
    EXPECT_EQ(access::locked(game), 1);
    EXPECT_EQ(firstText(), "cow");
    EXPECT_EQ(fallingWords().first().typed, 0);
    EXPECT_EQ(fallingWords().last().typed, -1);
    // Colour 0c marks the letters typed so far and 03 the rest, so the border moves one column
    // with each right key.
    EXPECT_EQ(script::attrs(6), rows::attrs(0x07, {{20, 20, 0x0c}, {21, 22, 0x03}}));
    type("o");
    EXPECT_EQ(script::attrs(6), rows::attrs(0x07, {{20, 21, 0x0c}, {22, 22, 0x03}}));
    fallingWords().reset();
    // The second place still belongs to "dog": bringing "cow" to the front leaves the others in
    // their order.
    fallingWords().advance();
    EXPECT_EQ(reinterpret_cast<const char*>(fallingWords().current().text), std::string("dog"));
}

TEST_F(GameKeysTest, WrongKeyOnlyReleasesTheLockAndTheNextKeySearchesAgain) {
    add(word("cow", 20, 6));
    add(word("dog", 10, 5));
    // The d is wrong for "cow" and is used up by releasing it. It does not lock "dog" as well,
    // although "dog" begins with it; that takes the second d below.
    type("cod");
    EXPECT_EQ(access::locked(game), 0);
    EXPECT_EQ(fallingWords().first().typed, -1);
    EXPECT_EQ(fallingWords().last().typed, -1);
    EXPECT_EQ(script::attrs(6), rows::attrs(0x07, {{20, 22, 0x03}}));
    EXPECT_EQ(access::score(game), 2000);
    type("d");
    EXPECT_EQ(firstText(), "dog");
    EXPECT_EQ(fallingWords().first().typed, 0);
}

TEST_F(GameKeysTest, ReleasedWordStaysInFrontAndIsLockedBeforeAnotherWithItsLetter) {
    add(word("dog", 10, 5));
    add(word("cow", 20, 6));
    add(word("cat", 30, 7));
    // Locks "cow", which moves to the front, then releases it there.
    type("cx");
    // The c locks "cow" again because it now stands before "cat"; the a releases it and the t
    // matches no first letter. That is why nothing is hit.
    type("cat");
    EXPECT_EQ(access::hits(game), 0u);
    EXPECT_EQ(access::locked(game), 0);
    type("cow");
    EXPECT_EQ(access::hits(game), 1u);
    EXPECT_EQ(firstText(), "dog");
    EXPECT_EQ(reinterpret_cast<const char*>(fallingWords().last().text), std::string("cat"));
}

TEST_F(GameKeysTest, ExtendedKeyCodesCountAsTypedCharacters) {
    add(word("Hat", 20, 6));
    type("H");
    // An extended key arrives as two codes. The leading 0 matches no letter and so acts as a wrong
    // key.
    access::handleKey(game, 0);
    EXPECT_EQ(access::locked(game), 0);
    access::handleKey(game, 72);  // the scan code of the up arrow is the code of H
    EXPECT_EQ(access::locked(game), 1);
}

TEST_F(GameKeysTest, KeyMatchingNoFirstLetterChangesNothing) {
    add(word("cow", 20, 6));
    type("q");
    EXPECT_EQ(access::locked(game), 0);
    EXPECT_EQ(fallingWords().first().typed, -1);
    EXPECT_EQ(access::score(game), 2000);
}

TEST_F(GameKeysTest, LettersAbove127MatchTheirKeyCodes) {
    add(word("\xe9t\xe9", 20, 6));
    // The word's bytes and the key codes must both be compared as unsigned values; with a signed
    // char, E9 would be -23 on one side and 233 on the other.
    type("\xe9t\xe9");
    EXPECT_EQ(access::hits(game), 1u);
}

TEST_F(GameKeysTest, ShotFliesUpFromRow24AndRestoresWhatItPassed) {
    // Column 31 is the middle of the word, where the shot flies. One mark is put on the lowest row
    // it crosses and one on the highest, to see both restored.
    console.moveTo(31, 24);
    console.writeChar(219);
    console.moveTo(31, 9);
    console.writeChar('#');
    add(word("abc", 30, 7));
    type("abc");
    // Sixteen rows at 20 ms each and 70 ms for the hit itself make 390 ms.
    EXPECT_EQ(script::now(), 20u * (24 - 9 + 1) + 70u);
    EXPECT_EQ(script::text(31, 24, 1), std::string(1, char(219)));
    EXPECT_EQ(script::text(31, 9, 1), "#");
    EXPECT_EQ(script::text(30, 7, 3), "   ");
}

TEST_F(GameKeysTest, WordOnTheGroundRowsIsShotWithoutAnArrow) {
    add(word("ab", 30, 23));
    type("ab");
    // From row 23 there is no way up to fly, so only the 70 ms of the hit remain.
    EXPECT_EQ(script::now(), 70u);
}

struct SpeedUpCase {
    const char* name;
    int difficulty;
    int hits;
    int spawnPeriod;
    int fallPeriod;
};

void PrintTo(const SpeedUpCase& c, std::ostream* os) { *os << c.name; }

class GameSpeedUpTest : public GameKeysTest, public ::testing::WithParamInterface<SpeedUpCase> {};

TEST_P(GameSpeedUpTest, EveryHitShortensBothPeriodsDownToTheirFloors) {
    access::difficulty(game) = std::int16_t(GetParam().difficulty);
    // The reset derives the starting periods from the difficulty, so the one done in SetUp is not
    // enough once the difficulty has changed.
    access::resetGame(game);
    for (int i = 0; i < GetParam().hits; ++i) {
        // A new word for each hit, since the shot removes it; with one letter, a single key both
        // locks it and shoots it.
        add(word("x", 10, 20));
        type("x");
    }
    EXPECT_EQ(access::hits(game), std::uint32_t(GetParam().hits));
    EXPECT_EQ(access::spawnPeriod(game), GetParam().spawnPeriod);
    EXPECT_EQ(access::fallPeriod(game), GetParam().fallPeriod);
}

// At difficulty 10 the fall period runs 150 - 109 = 41 and then 40, reaching its floor exactly. At
// difficulty 1, 800 hits would take the periods to 3250 - 3200 = 50 and below zero, so both stop
// at their floors of 400 and 40.
INSTANTIATE_TEST_SUITE_P(Hits, GameSpeedUpTest,
                         ::testing::Values(SpeedUpCase{"Difficulty3After25", 3, 25, 2650, 405},
                                           SpeedUpCase{"Difficulty10After109", 10, 109, 564, 41},
                                           SpeedUpCase{"Difficulty10After110", 10, 110, 560, 40},
                                           SpeedUpCase{"Difficulty1After800", 1, 800, 400, 40}),
                         [](const ::testing::TestParamInfo<SpeedUpCase>& info) {
                             return std::string(info.param.name);
                         });

struct SummaryCase {
    const char* name;
    std::uint32_t ms;
    std::uint32_t hits, lost;
    // The rates are hits, and hits plus lost, times 60 over the whole seconds, rounded down. For
    // 90 seconds that is 30 * 60 / 90 = 20 and 40 * 60 / 90 = 26. Under one second both are 0,
    // which avoids a division by zero, while the accuracy is still worked out.
    const char *wpm, *expectedWpm, *accuracy;
};

void PrintTo(const SummaryCase& c, std::ostream* os) { *os << c.name; }

class GameSummaryTest : public GameKeysTest, public ::testing::WithParamInterface<SummaryCase> {};

TEST_P(GameSummaryTest, BoxShowsTheRatesOverTheWholeSecondsOfTheGame) {
    const SummaryCase& c = GetParam();
    access::clock(game).setElapsed(c.ms);
    access::hits(game) = c.hits;
    access::lost(game) = c.lost;
    // Text beside the box has to survive, so the box may write only from column 30 on.
    console.moveTo(1, 9);
    console.writeString("left of the box");
    access::showSummary(game);

    const std::string edge(21, char(205));
    const std::string side(1, char(186));
    // The sides stand at columns 30 and 52, which leaves the 21 columns of the edge between them.
    auto inBox = [&](const std::string& text) { return rows::with({{30, side}, {32, text}, {52, side}}); };
    EXPECT_EQ(script::row(9), rows::with({{1, "left of the box"}, {30, char(201) + edge + char(187)}}));
    EXPECT_EQ(script::row(10), inBox("      SUMMARY"));
    EXPECT_EQ(script::row(11), inBox(""));
    EXPECT_EQ(script::row(12), inBox(std::string("WPM:            ") + c.wpm));
    EXPECT_EQ(script::row(13), inBox(std::string("Expected WPM:   ") + c.expectedWpm));
    EXPECT_EQ(script::row(14), inBox(std::string("Accuracy:       ") + c.accuracy + "%"));
    EXPECT_EQ(script::row(15), inBox(""));
    EXPECT_EQ(script::row(16), rows::with({{30, char(200) + edge + char(188)}}));
    // Label and padding fill 16 columns from 32 on, so the number starts at column 48 and this is
    // the column of the percent sign: 50 for "75".
    int accuracyEnd = 32 + 16 + int(std::strlen(c.accuracy));
    // Later ranges lie over earlier ones: the text colour covers its own columns and the box
    // colour shows on both sides of it.
    EXPECT_EQ(script::attrs(14), rows::attrs(0x07, {{30, 52, 0x0d}, {32, accuracyEnd, 0x0a}}));
    EXPECT_EQ(script::attrs(10), rows::attrs(0x07, {{30, 52, 0x0d}, {32, 44, 0x0a}}));
}

INSTANTIATE_TEST_SUITE_P(
    Games, GameSummaryTest,
    ::testing::Values(SummaryCase{"After90Seconds", 90'000, 30, 10, "20", "26", "75"},
                      SummaryCase{"WholeSecondsOnly", 2'999, 3, 1, "90", "120", "75"},
                      SummaryCase{"UnderOneSecond", 999, 1, 2, "0", "0", "33"},
                      SummaryCase{"NothingHit", 61'000, 0, 4, "0", "3", "0"}),
    [](const ::testing::TestParamInfo<SummaryCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zu
