// Test access to the game's private fields and steps, so that one step can be driven on a state
// set up by hand.
#pragma once

#include "game/thread_type.h"

namespace zu {

struct threadTypeTestAccess {
    static List<strikerType>& strikers(threadType& game) { return game.strikers; }
    static std::int16_t& ground(threadType& game, int row, int column) { return game.ground[row][column]; }
    static stopwatch& clock(threadType& game) { return game.clock; }
    static strikerSourceType& wordSource(threadType& game) { return game.wordSource; }
    static std::int16_t& difficulty(threadType& game) { return game.difficulty; }
    static std::int16_t& locked(threadType& game) { return game.locked; }
    static std::int32_t& score(threadType& game) { return game.score; }
    static std::uint32_t& hits(threadType& game) { return game.hits; }
    static std::uint32_t& lost(threadType& game) { return game.lost; }
    static std::uint32_t maxWords(threadType& game) { return game.maxWords; }
    static std::int16_t spawnPeriod(threadType& game) { return game.spawnPeriod; }
    static std::int16_t fallPeriod(threadType& game) { return game.fallPeriod; }

    static void resetGame(threadType& game) { game.resetGame(); }
    static void fallStep(threadType& game) { game.fallStep(); }
    static void handleKey(threadType& game, int key) { game.handleKey(key); }
    static void showSummary(threadType& game) { game.showSummary(); }
};

}  // namespace zu
