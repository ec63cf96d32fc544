// The ground of blocks on the three bottom rows and the fall step that moves the words towards it
// and scores the ones that reach it.
#include <algorithm>

#include "console/console.h"
#include "game/chance.h"
#include "game/game.h"

namespace zu {
namespace {

constexpr int blockChar = 219;
constexpr PcColour blockColour = PcColour::brown;
constexpr int blockChance = 40;
constexpr int lastTurn = 3;
// Points lost per letter of a word that crashes on ground row 0, 1 or 2, and that falls through.
constexpr std::int32_t crashPenalty[groundRows] = {3, 5, 8};
constexpr std::int32_t fallThroughPenalty = 10;

}  // namespace

// Every column is a pile standing on the bottom row.
void Game::makeGround() {
    for (int c = 0; c < groundColumns; ++c) ground[0][c] = chance(random, blockChance);
    for (int r = 1; r < groundRows; ++r)
        for (int c = 0; c < groundColumns; ++c) ground[r][c] = ground[r - 1][c] || chance(random, blockChance);
    console.setColour(blockColour);
    for (int r = 0; r < groundRows; ++r)
        for (int c = 0; c < groundColumns; ++c)
            if (ground[r][c]) {
                console.moveTo(c + 1, r + groundTopRow);
                console.writeChar(blockChar);
            }
}

// The turn advances once per word visited, so how often a word of speed 1 or 2 moves depends on
// how many words are falling.
void Game::fallStep() {
    std::int16_t& turn = gameRun.speedTurn;
    for (fallingWords.reset(); !fallingWords.atEnd(); fallingWords.advance()) {
        FallingWord& word = fallingWords.current();
        if (word.speed < turn)
            word.drawWord(console);
        else
            word.moveDown(console);
        if (++turn > lastTurn) turn = 1;
        if (word.row < groundTopRow) continue;
        auto& underWord = ground[std::size_t(word.row - groundTopRow)];
        auto from = underWord.begin() + (word.column - 1);
        auto to = underWord.begin() + std::min(word.column - 1 + word.length, groundColumns);
        bool crashed = std::any_of(from, to, [](bool block) { return block; });
        if (crashed) {
            word.eraseWord(console);
            std::fill(from, to, false);
            loseWord(crashPenalty[word.row - groundTopRow] * word.length);
        } else if (word.row == groundTopRow + groundRows - 1) {
            // Fallen through a gap: it stays on the bottom row, no longer falling.
            word.drawWord(console);
            loseWord(fallThroughPenalty * word.length);
        }
    }
}

// The word under the cursor leaves the game; the lock goes with it.
void Game::loseWord(std::int32_t penalty) {
    logWord(fallingWords.current(), false);
    score -= penalty;
    ++lost;
    if (fallingWords.current().typed >= 0) locked = false;
    fallingWords.deleteCurrent();
    showScore();
    showLost();
}

}  // namespace zu
