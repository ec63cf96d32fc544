// Turns the bytes a terminal sends into PC key presses: escape sequences of xterm, VT220, rxvt and
// the Linux console into 0 + scan code, Alt+letter likewise, Backspace as 8, UTF-8 into code page
// 437. Pure: the terminal device feeds it bytes and decides how long to wait for the rest of a key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "console/device.h"

namespace zu {

class KeyDecoder {
public:
    void feed(const std::uint8_t* bytes, std::size_t count);
    // The next key from the bytes fed so far. While the bytes may still be the start of a longer
    // key, nothing is returned unless complete is true, which takes them as they stand (a lone Esc).
    // Bytes that make no key (unknown sequences, characters without a glyph) are dropped.
    std::optional<KeyPress> next(bool complete);
    // True while a key has begun and not ended, so the caller waits for its rest or completes it.
    bool hasBytes() const { return buffered() || skipping; }
    // True when the key begun so far is a key by itself if nothing follows (a lone Esc, Esc O), so
    // that waiting for its rest delays what the learner may have typed; false for a sequence that
    // is only the start of one, or a cut character.
    bool pendingMakesAKey() const;

private:
    bool buffered() const { return start < buffer.size(); }
    void drop(std::size_t count);
    // Drops the rest of an over-long sequence; false while its end has not come yet.
    bool skipSequence(bool complete);
    std::string buffer;
    std::size_t start = 0;
    bool skipping = false;
};

}  // namespace zu
