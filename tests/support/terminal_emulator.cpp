// Ground text is UTF-8; escape sequences are CSI with parameters, ESC M and charset selections.
#include "tests/support/terminal_emulator.h"

#include <algorithm>
#include <sstream>

namespace zu::script {

// Bytes pass through a state machine that keeps its state between calls, so a sequence or a UTF-8
// character may be split over two feeds. Glyphs go to print; finished sequences go to control,
// escape or csi, and csi hands colours and attributes to sgr. They share one cursor and one pen,
// and each cell stores the pen in force when it was written. Input that no branch recognises is
// recorded in unknownSequences. Both sizes must be at least 1, since the cursor is always an index
// into cells.
TerminalEmulator::TerminalEmulator(int rows, int columns, bool autoMargins, bool lateWrap)
    : rows(rows), columns(columns), autoMargins(autoMargins), lateWrap(lateWrap),
      cells(std::size_t(rows), std::vector<Cell>(std::size_t(columns))) {}

void TerminalEmulator::feed(std::string_view bytes) {
    for (char raw : bytes) {
        auto byte = static_cast<unsigned char>(raw);
        switch (state) {
            case State::ground:
                // Each continuation byte adds six bits. E2 94 80 makes partial 0x2, then 0x94,
                // then 0x2500, which is printed when partialLeft reaches 0.
                if (partialLeft > 0 && (byte & 0xC0) == 0x80) {
                    partial = (partial << 6) | (byte & 0x3F);
                    if (--partialLeft == 0) print(partial);
                } else if (byte >= 0xC0) {
                    // The lead byte tells how many bytes follow, and the shifted mask keeps its
                    // payload bits: 0x1F for one, 0x0F for two, 0x07 for three.
                    partialLeft = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : 1;
                    partial = byte & (0x3F >> partialLeft);
                } else if (byte == 0x1B) {
                    state = State::escape;
                } else if (byte < 0x20 || byte == 0x7F) {
                    control(raw);
                } else {
                    print(byte);
                }
                break;
            case State::escape:
                // Ground is the default, so an escape of one character ends here; only '[' and '('
                // replace it with a state that reads on.
                state = State::ground;
                if (raw == '[') {
                    state = State::csi;
                    parameters.clear();
                } else if (raw == '(') {
                    state = State::charset;
                } else {
                    escape(raw);
                }
                break;
            case State::csi:
                // Digits, ';' and '?' all lie in this range, so the first byte outside it is the
                // final one that names the command.
                if (byte >= 0x20 && byte <= 0x3F) {
                    parameters += raw;
                } else {
                    state = State::ground;
                    csi(raw);
                }
                break;
            case State::charset:
                state = State::ground;
                // B selects plain ASCII, which is what the cells hold already, so it needs no
                // action.
                if (raw != 'B') unknownSequences.push_back(std::string("ESC (") + raw);
                break;
        }
    }
}

void TerminalEmulator::print(char32_t glyph) {
    // With late wrap, a glyph in the last column leaves the cursor on it, and the wrap happens
    // only when another glyph comes. Filling all 80 cells of the bottom row therefore does not
    // scroll; the 81st glyph does.
    if (wrapPending) {
        wrapPending = false;
        cursorX = 0;
        lineFeed();
    }
    cells[std::size_t(cursorY)][std::size_t(cursorX)] = {glyph, pen};
    // With margins off, the cursor stays in the last column and the next glyph overwrites that
    // cell.
    if (cursorX < columns - 1) {
        ++cursorX;
    } else if (autoMargins) {
        if (lateWrap) {
            wrapPending = true;
        } else {
            cursorX = 0;
            lineFeed();
        }
    }
}

// The column is left alone, so a line feed goes straight down. On the bottom row the cursor stays,
// the top row is dropped and a blank one with the default pen is added.
void TerminalEmulator::lineFeed() {
    if (cursorY < rows - 1) {
        ++cursorY;
        return;
    }
    ++scrolled;
    cells.erase(cells.begin());
    cells.emplace_back(std::size_t(columns));
}

// Moves stop at the edges and never scroll. They also cancel a pending wrap, or the next glyph
// would land a row below the place asked for.
void TerminalEmulator::moveTo(int y, int x) {
    cursorY = std::clamp(y, 0, rows - 1);
    cursorX = std::clamp(x, 0, columns - 1);
    wrapPending = false;
}

void TerminalEmulator::control(char c) {
    switch (c) {
        case '\b': moveTo(cursorY, cursorX - 1); break;
        case '\r': moveTo(cursorY, 0); break;
        case '\n':
            // A line feed may scroll, so it cannot go through moveTo and has to cancel the pending
            // wrap itself.
            wrapPending = false;
            lineFeed();
            break;
        case '\x0e':
        case '\x0f': break;  // character set shifts, as some resets send
        default: unknownSequences.push_back("control " + std::to_string(int(c)));
    }
}

void TerminalEmulator::escape(char final) {
    if (final == 'M') {
        // At the top row a real terminal would scroll down; here that is recorded as unknown, so a
        // test notices it.
        if (cursorY > 0) moveTo(cursorY - 1, cursorX);
        else unknownSequences.push_back("reverse index at the top");
        return;
    }
    unknownSequences.push_back(std::string("ESC ") + final);
}

void TerminalEmulator::csi(char final) {
    bool privateMode = !parameters.empty() && parameters[0] == '?';
    std::vector<int> numbers;
    std::stringstream in(privateMode ? parameters.substr(1) : parameters);
    // An empty part becomes 0, and number turns 0 or a missing part into the fallback. ESC [ ; 5 H
    // thus gives 1 and 5, which is row 0, column 4 once made zero-based.
    for (std::string part; std::getline(in, part, ';');) numbers.push_back(part.empty() ? 0 : std::stoi(part));
    auto number = [&](std::size_t i, int fallback) {
        return i < numbers.size() && numbers[i] > 0 ? numbers[i] : fallback;
    };
    if (privateMode) {
        bool set = final == 'h';
        // Mode 25 is the cursor and mode 7 the automatic margins. Mode 12, cursor blinking, is
        // accepted without effect because xterm's string for showing the cursor includes it.
        for (int mode : numbers) {
            if (mode == 25) cursorShown = set;
            else if (mode == 7) autoMargins = set;
            else if (mode != 12) unknownSequences.push_back("private mode " + std::to_string(mode));
        }
        return;
    }
    switch (final) {
        case 'H': moveTo(number(0, 1) - 1, number(1, 1) - 1); break;
        case 'G': moveTo(cursorY, number(0, 1) - 1); break;
        case 'd': moveTo(number(0, 1) - 1, cursorX); break;
        case 'A': moveTo(cursorY - number(0, 1), cursorX); break;
        case 'B': moveTo(cursorY + number(0, 1), cursorX); break;
        case 'C': moveTo(cursorY, cursorX + number(0, 1)); break;
        case 'D': moveTo(cursorY, cursorX - number(0, 1)); break;
        case 'J': {
            // 2: the whole screen; 0: from the cursor on.
            bool whole = number(0, 0) == 2;
            // Erased cells take the current pen, so clearing under a coloured background paints
            // that colour. The cursor does not move.
            for (int y = whole ? 0 : cursorY; y < rows; ++y)
                for (int x = !whole && y == cursorY ? cursorX : 0; x < columns; ++x)
                    cells[std::size_t(y)][std::size_t(x)] = {U' ', pen};
            break;
        }
        case 'm': sgr(); break;
        default: unknownSequences.push_back("CSI " + parameters + final);
    }
}

// Codes apply from left to right and add to the pen until a 0 resets it: 1;94 gives bold with
// foreground 94 - 90 + 8 = 12.
void TerminalEmulator::sgr() {
    std::vector<int> codes;
    std::stringstream in(parameters);
    for (std::string part; std::getline(in, part, ';');) codes.push_back(part.empty() ? 0 : std::stoi(part));
    // ESC [ m without parameters means the same as code 0.
    if (codes.empty()) codes.push_back(0);
    for (int code : codes) {
        if (code == 0) pen = {};
        else if (code == 1) pen.bold = true;
        else if (code == 5) pen.blink = true;
        else if (code == 7) pen.reverse = true;
        else if (code >= 30 && code <= 37) pen.foreground = code - 30;
        else if (code >= 90 && code <= 97) pen.foreground = code - 90 + 8;
        else if (code == 39) pen.foreground = -1;
        else if (code >= 40 && code <= 47) pen.background = code - 40;
        else if (code == 49) pen.background = -1;
        else if (code >= 100 && code <= 107) pen.background = code - 100 + 8;
        else unknownSequences.push_back("SGR " + std::to_string(code));
    }
}

// Neither y nor count is checked: y must be below rows and count at most columns.
std::string TerminalEmulator::row(int y, int count) const {
    std::string out;
    for (int x = 0; x < (count < 0 ? columns : count); ++x) out += utf8(cells[std::size_t(y)][std::size_t(x)].glyph);
    return out;
}

std::string TerminalEmulator::pens(int y, int count) const {
    std::string out;
    for (int x = 0; x < (count < 0 ? columns : count); ++x) out += penDump(cells[std::size_t(y)][std::size_t(x)].pen);
    return out;
}

// Foreground 12 on the terminal's own background, bold and reversed, gives "c-5".
std::string penDump(const EmulatedPen& pen) {
    const char* hex = "0123456789abcdef";
    std::string out;
    out += pen.foreground < 0 ? '-' : hex[pen.foreground & 15];
    out += pen.background < 0 ? '-' : hex[pen.background & 15];
    out += char('0' + (pen.bold ? 1 : 0) + (pen.blink ? 2 : 0) + (pen.reverse ? 4 : 0));
    return out;
}

// The reverse of the decoding in feed: 0x2500 falls in the three-byte range and gives E2 94 80.
std::string utf8(char32_t code) {
    std::string out;
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
    return out;
}

}  // namespace zu::script
