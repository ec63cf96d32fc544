// Escape sequences are parsed generically (CSI parameters, SS3, the Linux console's ESC [ [) and
// mapped through tables; nothing here reads a terminal or a clock.
#include "console/key_decoder.h"

#include <array>

#include "console/cp437.h"

namespace zu {
namespace {

constexpr int esc = 27;
// No key's sequence is longer; a longer one is skipped to its final byte without being kept.
constexpr std::size_t longestSequence = 32;

// Parameter and intermediate bytes of a sequence. Digits and ';' fall in this range too, so
// parseCsi has to test for them first.
bool sequenceByte(std::uint8_t c) { return c >= 0x20 && c <= 0x3F; }
bool finalByte(std::uint8_t c) { return c >= 0x40 && c <= 0x7E; }

// The order must match the rows of scanSets, because scanFor uses the enumerator's value as the
// index. none stays last and has no row.
enum class Named { up, down, left, right, home, end, pgUp, pgDn, ins, del, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, none };

// Scan codes plain and with Shift, Ctrl and Alt; 0 where the PC keyboard has no such key.
struct ScanSet {
    Named key;
    int plain, shift, ctrl, alt;
};

constexpr std::array<ScanSet, 22> scanSets{{
    {Named::up, 72, 72, 141, 152},     {Named::down, 80, 80, 145, 160},  {Named::left, 75, 75, 115, 155},
    {Named::right, 77, 77, 116, 157},  {Named::home, 71, 71, 119, 151},  {Named::end, 79, 79, 117, 159},
    {Named::pgUp, 73, 73, 132, 153},   {Named::pgDn, 81, 81, 118, 161},  {Named::ins, 82, 82, 146, 162},
    {Named::del, 83, 83, 147, 163},    {Named::f1, 59, 84, 94, 104},     {Named::f2, 60, 85, 95, 105},
    {Named::f3, 61, 86, 96, 106},      {Named::f4, 62, 87, 97, 107},     {Named::f5, 63, 88, 98, 108},
    {Named::f6, 64, 89, 99, 109},      {Named::f7, 65, 90, 100, 110},    {Named::f8, 66, 91, 101, 111},
    {Named::f9, 67, 92, 102, 112},     {Named::f10, 68, 93, 103, 113},   {Named::f11, 133, 135, 137, 139},
    {Named::f12, 134, 136, 138, 140},
}};

// ESC [ n ~ as VT220, rxvt and the Linux console send it.
struct TildeKey {
    int number;
    Named key;
};
// Terminals disagree on numbers, so several map to one key: 1 and 7 are both Home, 4 and 8 both
// End. Numbers not listed, such as 16, give Named::none.
constexpr std::array<TildeKey, 21> tildeKeys{{
    {1, Named::home}, {2, Named::ins},  {3, Named::del},  {4, Named::end},  {5, Named::pgUp}, {6, Named::pgDn},
    {7, Named::home}, {8, Named::end},  {11, Named::f1},  {12, Named::f2},  {13, Named::f3},  {14, Named::f4},
    {15, Named::f5},  {17, Named::f6},  {18, Named::f7},  {19, Named::f8},  {20, Named::f9},  {21, Named::f10},
    {23, Named::f11}, {24, Named::f12}, {25, Named::f1},
}};

// Final bytes of ESC [ x and ESC O x.
struct FinalKey {
    char final;
    Named key;
};
constexpr std::array<FinalKey, 10> finalKeys{{
    {'A', Named::up}, {'B', Named::down}, {'C', Named::right}, {'D', Named::left}, {'H', Named::home},
    {'F', Named::end}, {'P', Named::f1}, {'Q', Named::f2}, {'R', Named::f3}, {'S', Named::f4},
}};

// Alt+key: the PC scan code of the key's position.
constexpr const char* altLetters = "qwertyuiopasdfghjklzxcvbnm";
// Runs parallel to altLetters, index by index: 'q' at 0 gives 16, 'a' at 10 gives 30 and 'z' at 19
// gives 44. Changing the order of one means changing the other.
constexpr std::array<int, 26> altLetterScans{16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 30, 31, 32,
                                             33, 34, 35, 36, 37, 38, 44, 45, 46, 47, 48, 49, 50};

// Capitals are folded first, so Alt+Q and Alt+q give the same scan code. The digits '1' to '9' map
// to 120 to 128. A result of 0 means the character has no Alt code.
int altScan(int ch) {
    if (ch >= 'A' && ch <= 'Z') ch += 'a' - 'A';
    for (int i = 0; i < 26; ++i)
        if (altLetters[i] == ch) return altLetterScans[std::size_t(i)];
    if (ch >= '1' && ch <= '9') return 120 + ch - '1';
    if (ch == '0') return 129;
    if (ch == '-') return 130;
    if (ch == '=') return 131;
    return 0;
}

// A missing modifier arrives as 0 and counts as plain, like 1. A ScanSet has no codes for
// combinations, so Ctrl wins over Alt and Alt over Shift: modifier 6 is Shift+Ctrl, bits 5, and
// returns the Ctrl code.
int scanFor(Named key, int modifier) {
    if (key == Named::none) return 0;
    const ScanSet& set = scanSets[std::size_t(key)];
    int bits = modifier > 1 ? modifier - 1 : 0;  // xterm: 1 + shift 1 + alt 2 + ctrl 4
    if (bits & 4) return set.ctrl;
    if (bits & 2) return set.alt;
    if (bits & 1) return set.shift;
    return set.plain;
}

Named namedByFinal(char final) {
    for (const FinalKey& f : finalKeys)
        if (f.final == final) return f.key;
    return Named::none;
}

Named namedByTilde(int number) {
    for (const TildeKey& t : tildeKeys)
        if (t.number == number) return t.key;
    return Named::none;
}

// Turns the tables' 0 for "no such key" into an empty result, so an unknown sequence is still
// consumed but yields no key press.
std::optional<KeyPress> extendedKey(int scan) {
    if (scan <= 0) return std::nullopt;
    return KeyPress{0, scan};
}

// Returns 0 for bytes that cannot start a character: continuation bytes, 0xC0 and 0xC1, which
// would only begin overlong forms, and anything from 0xF5 up, which lies past the Unicode range.
int utf8Length(std::uint8_t lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Result of looking at the bytes from the start of the buffer.
struct Parse {
    // incomplete leaves the buffer alone so the same bytes are parsed again once more arrive. done
    // consumes used bytes, with or without a key. tooLong also makes next() skip whatever is left
    // of the sequence.
    enum { incomplete, done, tooLong } state;
    std::size_t used;
    std::optional<KeyPress> key;
};

// Collects parameters until a final byte picks the table. For ESC [ 1 ; 5 A the parameters are 1
// and 5, 'A' names the up key, modifier 5 selects Ctrl, and the result is scan code 141 with 6
// bytes used.
Parse parseCsi(const std::string& b, std::size_t at) {
    // b[at] is ESC, b[at+1] is '['.
    std::size_t i = at + 2;
    if (i < b.size() && b[i] == '[') {  // Linux console F1-F5: ESC [ [ A-E
        if (i + 1 >= b.size()) return {Parse::incomplete, 0, {}};
        char f = b[i + 1];
        // 'A' to 'E' become 59 to 63, the plain scan codes of F1 to F5.
        int scan = f >= 'A' && f <= 'E' ? 59 + (f - 'A') : 0;
        return {Parse::done, i + 2 - at, extendedKey(scan)};
    }
    int params[2] = {0, 0};
    int count = 0;
    for (; i < b.size(); ++i) {
        if (i - at >= longestSequence) return {Parse::tooLong, i - at, {}};
        unsigned char c = std::uint8_t(b[i]);
        if (c >= '0' && c <= '9') {
            // Parameters after the second are ignored, which also keeps the index inside params. A
            // value stops growing once it reaches 10000, so it stays at or below 99999 and a long
            // run of digits cannot overflow.
            if (count < 2 && params[count] < 10000) params[count] = params[count] * 10 + (c - '0');
        } else if (c == ';') {
            ++count;
        } else if (sequenceByte(c)) {
            continue;  // other parameter and intermediate bytes
        } else if (finalByte(c)) {
            std::size_t used = i + 1 - at;
            // The modifier is the second parameter, so a sequence without ';', such as ESC [ A,
            // counts as unmodified.
            int modifier = count >= 1 ? params[1] : 0;
            if (c == '~') return {Parse::done, used, extendedKey(scanFor(namedByTilde(params[0]), modifier))};
            // ESC [ Z is back-tab; 15 is the scan code the PC gives for Shift+Tab.
            if (c == 'Z') return {Parse::done, used, extendedKey(15)};
            return {Parse::done, used, extendedKey(scanFor(namedByFinal(char(c)), modifier))};
        } else {
            // The offending byte is not counted in used. If it is the ESC of another key, next()
            // starts on it afresh instead of losing that key.
            return {Parse::done, i - at, std::nullopt};  // broken sequence: drop what came before
        }
    }
    return {Parse::incomplete, 0, {}};
}

// Here the modifier, if sent, stands directly before the final byte: ESC O P is plain F1, scan
// code 59, while ESC O 5 P is Ctrl+F1, 94.
Parse parseSs3(const std::string& b, std::size_t at) {
    std::size_t i = at + 2;
    int modifier = 0;
    for (; i < b.size() && b[i] >= '0' && b[i] <= '9'; ++i) {
        if (i - at >= longestSequence) return {Parse::tooLong, i - at, {}};
        if (modifier < 10000) modifier = modifier * 10 + (b[i] - '0');
    }
    if (i >= b.size()) return {Parse::incomplete, 0, {}};
    return {Parse::done, i + 1 - at, extendedKey(scanFor(namedByFinal(b[i]), modifier))};
}

// Decides what an ESC begins: a CSI or SS3 sequence, Alt with a character, or the Esc key itself.
// complete says that no more bytes are to be waited for, so every incomplete outcome has to be
// settled here.
Parse parseEscape(const std::string& b, std::size_t at, bool complete) {
    if (at + 1 >= b.size()) {
        if (complete) return {Parse::done, 1, KeyPress{esc, 0}};
        return {Parse::incomplete, 0, {}};
    }
    char second = b[at + 1];
    if (second == '[' || second == 'O') {
        Parse p = second == '[' ? parseCsi(b, at) : parseSs3(b, at);
        if (p.state != Parse::incomplete || !complete) return p;
        // Cut short: ESC O alone is Alt+O; a bare ESC [ is dropped.
        if (at + 2 == b.size()) return {Parse::done, 2, extendedKey(altScan(second))};
        // A sequence cut after some of its parameters names no key, so all its bytes go together;
        // otherwise the leftover digits would be read as typed characters.
        return {Parse::done, b.size() - at, std::nullopt};
    }
    int scan = altScan(std::uint8_t(second));
    if (scan) return {Parse::done, 2, KeyPress{0, scan}};
    // Only the ESC is consumed. The byte after it is decoded on the next call, so two ESC bytes in
    // a row give Esc first and leave the second to be judged by what follows it.
    return {Parse::done, 1, KeyPress{esc, 0}};
}

Parse parseUtf8(const std::string& b, std::size_t at, bool complete) {
    std::uint8_t lead = std::uint8_t(b[at]);
    int length = utf8Length(lead);
    if (length == 0) return {Parse::done, 1, std::nullopt};
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
    // For C3 A9 that leaves 3, and adding the six bits of A9 gives 0xE9.
    char32_t code = lead & (0xFF >> (length + 1));
    for (int k = 1; k < length; ++k) {
        if (at + std::size_t(k) >= b.size()) {
            if (complete) return {Parse::done, std::size_t(k), std::nullopt};
            return {Parse::incomplete, 0, {}};
        }
        std::uint8_t c = std::uint8_t(b[at + std::size_t(k)]);
        // Only the k bytes before the mismatch are dropped. The byte that broke the character may
        // begin a key of its own and is left for the next round.
        if ((c & 0xC0) != 0x80) return {Parse::done, std::size_t(k), std::nullopt};
        code = (code << 6) | (c & 0x3F);
    }
    int byte = unicodeToCp437(code);
    // Besides characters without a code, 0 is refused because a first value of 0 in a KeyPress
    // marks an extended key.
    if (byte <= 0) return {Parse::done, std::size_t(length), std::nullopt};
    return {Parse::done, std::size_t(length), KeyPress{byte, 0}};
}

}  // namespace

void KeyDecoder::feed(const std::uint8_t* bytes, std::size_t count) {
    // Reads that end inside a key would otherwise keep every byte taken before them.
    buffer.erase(0, start);
    start = 0;
    buffer.append(reinterpret_cast<const char*>(bytes), count);
}

// Consumed bytes are passed over by moving start, which avoids shifting the string for each key.
// The string is emptied once all of it is used; feed() removes the consumed front in the other
// case.
void KeyDecoder::drop(std::size_t count) {
    start += count;
    if (start >= buffer.size()) {
        buffer.clear();
        start = 0;
    }
}

// A final byte belongs to the sequence and is taken with it. Any other byte that ends the run,
// such as an ESC, stays in the buffer for next().
bool KeyDecoder::skipSequence(bool complete) {
    while (buffered()) {
        std::uint8_t c = std::uint8_t(buffer[start]);
        if (!sequenceByte(c)) {
            if (finalByte(c)) drop(1);
            skipping = false;
            return true;
        }
        drop(1);
    }
    // With the buffer exhausted, complete ends the skip. Otherwise skipping stays set, and the
    // bytes of the next feed() are still treated as part of the sequence.
    if (complete) skipping = false;
    return !skipping;
}

// A trial run of parseEscape as if nothing more would come; it consumes nothing. ESC alone and ESC
// O yield a key, while ESC [ and ESC [ 1 do not.
bool KeyDecoder::pendingMakesAKey() const {
    if (skipping || !buffered() || std::uint8_t(buffer[start]) != esc) return false;
    return parseEscape(buffer, start, true).key.has_value();
}

// Loops past bytes that yield no key, so an empty result means that the buffer is used up or that
// the key at its front needs more bytes, never that something was merely dropped.
std::optional<KeyPress> KeyDecoder::next(bool complete) {
    while (hasBytes()) {
        if (skipping && !skipSequence(complete)) return std::nullopt;
        // skipSequence may have used up the last byte, and buffer[start] must not be read then.
        if (!buffered()) break;
        std::uint8_t c = std::uint8_t(buffer[start]);
        if (c == esc) {
            Parse p = parseEscape(buffer, start, complete);
            if (p.state == Parse::incomplete) return std::nullopt;
            drop(p.used);
            // This carries over to later calls, since the end of an over-long sequence may arrive
            // in another feed().
            skipping = p.state == Parse::tooLong;
            if (p.key) return p.key;
            continue;
        }
        if (c >= 0x80) {
            Parse p = parseUtf8(buffer, start, complete);
            if (p.state == Parse::incomplete) return std::nullopt;
            drop(p.used);
            if (p.key) return p.key;
            continue;
        }
        drop(1);
        // Many terminals send 127 for Backspace, where callers expect the PC's 8.
        if (c == 127) return KeyPress{8, 0};
        if (c == 0) continue;  // Ctrl+Space: no PC key
        return KeyPress{c, 0};
    }
    return std::nullopt;
}

}  // namespace zu
