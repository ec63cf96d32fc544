// What the game keeps for the whole run of the program, from one play to the next: its two timers,
// the fall step's turn and where the last word handed out went. The application object owns it.
#pragma once

#include <cstdint>

#include "game/periodic_timer.h"
#include "game/word_source.h"

namespace zu {

struct GameRun {
    explicit GameRun(Console& console) : spawnTimer(console), fallTimer(console) {}

    PeriodicTimer spawnTimer;
    PeriodicTimer fallTimer;
    // The fall step's turn, cycling 1, 2, 3; it carries over between games.
    std::int16_t speedTurn = 1;
    WordPlacement lastPlacement;
};

}  // namespace zu
