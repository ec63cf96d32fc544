// Each parameterised move is expanded once, the first time a frame asks for it, and kept.
#include "console/terminal/cursor_motion.h"

#include <cstdlib>

#include "console/screen_model.h"

namespace zu::terminal {
namespace {

// Finds the shortest string of bytes that moves the cursor by pricing whole routes against each
// other: a direct address, home, or a vertical leg and then a horizontal one, with or without a
// carriage return between. Both cost and append go through plan, so the price quoted is that of
// the bytes sent. The expansions live in tables sized once, so the pointers a plan holds into them
// stay valid.
std::size_t slots(Motion motion) {
    switch (motion) {
        case Motion::cursorAddress: return std::size_t(screenRows) * screenColumns;
        case Motion::rowAddress:
        case Motion::up:
        case Motion::down: return screenRows;
        case Motion::columnAddress:
        case Motion::right:
        case Motion::left: break;
    }
    return screenColumns;
}

}  // namespace

// The strings are held by reference and must outlive this object.
CursorMotion::CursorMotion(const TerminalStrings& strings) : strings(strings) {
    for (int m = 0; m < 7; ++m) {
        cache[m].resize(slots(Motion(m)));
        cached[m].resize(slots(Motion(m)));
    }
}

const std::string& CursorMotion::expanded(Motion motion, int a, int b) {
    static const std::string none;
    auto m = std::size_t(motion);
    std::size_t slot = motion == Motion::cursorAddress ? std::size_t(a) * screenColumns + std::size_t(b) : std::size_t(a);
    // Without the check on b, row 0 column 80 would share slot 80 with row 1 column 0. A negative
    // a wraps to a huge slot but is turned away before any indexing.
    if (a < 0 || b < 0 || b >= screenColumns || slot >= cache[m].size() || !strings.expand) return none;
    if (!cached[m][slot]) {
        cache[m][slot] = strings.expand(motion, a, b);
        // An empty expansion is marked too, so it is not asked for again.
        cached[m][slot] = true;
    }
    return cache[m][slot];
}

bool CursorMotion::bestLeg(Leg& best, Motion address, int target, const std::string& step, Motion count,
                           int distance) {
    bool found = false;
    auto consider = [&](const std::string* text, int times) {
        if (text->empty()) return;
        std::size_t length = text->size() * std::size_t(times);
        // On a tie the earlier candidate stays: steps, then the count, then the address.
        if (found && length >= best.length) return;
        best = {text, times, length};
        found = true;
    };
    consider(&step, distance);
    consider(&expanded(count, distance), 1);
    consider(&expanded(address, target), 1);
    return found;
}

CursorMotion::Plan CursorMotion::plan(const std::optional<Position>& from, Position to) {
    Plan best;
    auto consider = [&](std::initializer_list<Leg> legs) {
        Plan p;
        int i = 0;
        for (const Leg& leg : legs) {
            // Unused legs leave no gap in the pieces: append stops at the first null one.
            if (leg.times == 0) continue;
            if (!leg.text || leg.text->empty()) return;
            p.piece[i] = leg.text;
            p.times[i] = leg.times;
            p.length += leg.length;
            ++i;
        }
        p.possible = true;
        if (!best.possible || p.length < best.length) best = p;
    };
    const std::string& address = expanded(Motion::cursorAddress, to.row, to.column);
    consider({{&address, 1, address.size()}});
    if (to == Position{0, 0}) consider({{&strings.home, 1, strings.home.size()}});

    // Without a known place, the only relative moves are those from the home position.
    Position start = from ? *from : Position{0, 0};
    Leg home{&strings.home, from ? 0 : 1, strings.home.size()};
    if (!from && strings.home.empty()) return best;

    Leg vertical;
    int rows = to.row - start.row;
    if (rows != 0) {
        bool up = rows < 0;
        // Both routes below need the vertical leg, so without it only the direct ones remain.
        if (!bestLeg(vertical, Motion::rowAddress, to.row, up ? strings.up : strings.down, up ? Motion::up : Motion::down,
                     std::abs(rows)))
            return best;
    }
    int columns = to.column - start.column;
    Leg horizontal;
    // A missing horizontal leg does not end the search, as the carriage return may still get
    // there.
    bool horizontalFound = columns == 0;
    if (columns != 0) {
        bool left = columns < 0;
        horizontalFound = bestLeg(horizontal, Motion::columnAddress, to.column, left ? strings.left : strings.right,
                                  left ? Motion::left : Motion::right, std::abs(columns));
    }
    if (horizontalFound) consider({home, vertical, horizontal});
    // Back to the start of the row, then forward.
    if (!strings.carriageReturn.empty() && to.column < start.column) {
        Leg back{&strings.carriageReturn, 1, strings.carriageReturn.size()};
        Leg forward;
        // The forward leg counts from column 0: from column 70 to 2 it is 2 steps right instead of
        // 68 left. For column 0 it keeps zero times and is skipped.
        if (to.column == 0 || bestLeg(forward, Motion::columnAddress, to.column, strings.right, Motion::right, to.column))
            consider({home, vertical, back, forward});
    }
    return best;
}

std::size_t CursorMotion::cost(const std::optional<Position>& from, Position to) {
    if (from && *from == to) return 0;
    Plan p = plan(from, to);
    return p.possible ? p.length : impossible;
}

void CursorMotion::append(std::string& out, const std::optional<Position>& from, Position to) {
    if (from && *from == to) return;
    Plan p = plan(from, to);
    // An impossible plan has no first piece, so nothing is appended.
    for (int i = 0; i < 4 && p.piece[i]; ++i)
        for (int t = 0; t < p.times[i]; ++t) out += *p.piece[i];
}

}  // namespace zu::terminal
