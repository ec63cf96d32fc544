// The cheapest bytes that take the terminal's cursor from one cell to another among the moves the
// terminal offers: to a cell, to a row or a column, by steps or by a count, from the start of the row.
// Cells are zero-based and within the screen model's 25 x 80; what the cells hold is the writer's.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "console/terminal/terminal_strings.h"

namespace zu::terminal {

struct Position {
    int row = 0;
    int column = 0;
    bool operator==(const Position&) const = default;
};

class CursorMotion {
public:
    explicit CursorMotion(const TerminalStrings& strings);

    // A cost above every real move's, for a move the terminal cannot make.
    static constexpr std::size_t impossible = 1 << 20;

    // Bytes of the cheapest move; from is empty when the cursor's place is not known.
    std::size_t cost(const std::optional<Position>& from, Position to);
    void append(std::string& out, const std::optional<Position>& from, Position to);

private:
    // A move as up to four pieces, each a string sent a number of times.
    struct Plan {
        const std::string* piece[4] = {};
        int times[4] = {};
        std::size_t length = 0;
        bool possible = false;
    };
    struct Leg {
        const std::string* text = nullptr;
        int times = 0;
        std::size_t length = 0;
    };

    Plan plan(const std::optional<Position>& from, Position to);
    // The cheapest way along one axis: an address, steps or a count; false when there is none.
    bool bestLeg(Leg& best, Motion address, int target, const std::string& step, Motion count, int distance);
    const std::string& expanded(Motion motion, int a, int b = 0);

    const TerminalStrings& strings;
    std::vector<std::string> cache[7];
    std::vector<bool> cached[7];
};

}  // namespace zu::terminal
