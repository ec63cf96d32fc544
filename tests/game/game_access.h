// Test access to the game's private fields and steps, so that one step can be driven on a state
// set up by hand; and a game on a fresh script session for the fixtures to build on.
#pragma once

#include <sstream>

#include "console/random.h"
#include "game/game.h"
#include "tests/support/script.h"

namespace zu {

struct GameTestAccess {
    static List<FallingWord>& fallingWords(Game& game) { return game.fallingWords; }
    static bool& ground(Game& game, int row, int column) { return game.ground[std::size_t(row)][std::size_t(column)]; }
    static Stopwatch& clock(Game& game) { return game.clock; }
    static WordSource& wordSource(Game& game) { return game.wordSource; }
    static std::int16_t& difficulty(Game& game) { return game.difficulty; }
    static bool& locked(Game& game) { return game.locked; }
    static std::int32_t& score(Game& game) { return game.score; }
    static std::uint32_t& hits(Game& game) { return game.hits; }
    static std::uint32_t& lost(Game& game) { return game.lost; }
    static std::uint32_t maxWords(Game& game) { return game.maxWords; }
    static std::int16_t spawnPeriod(Game& game) { return game.spawnPeriod; }
    static std::int16_t fallPeriod(Game& game) { return game.fallPeriod; }

    static void resetGame(Game& game) { game.resetGame(); }
    static void fallStep(Game& game) { game.fallStep(); }
    static void handleKey(Game& game, int key) { game.handleKey(key); }
    static void showSummary(Game& game) { game.showSummary(); }
};

// A game over a text the test fills, with a generator and run state of its own, on a fresh session.
struct ScriptedGame {
    script::Session session;
    Console& console = session.console;
    Random random;
    GameRun run{console};
    std::stringstream text;
    Game game{console, random, run, text};
};

}  // namespace zu
