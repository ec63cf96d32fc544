// The loop reads one key per pass, so the guidance and the echo always concern the same position.
#include "practice/typing.h"

#include <vector>

#include "console/console.h"
#include "console/draw.h"
#include "console/input.h"
#include "console/key_codes.h"
#include "history/practice_log.h"

namespace zu {
namespace {
constexpr int startToneHz = 500, startToneMs = 50;
}  // namespace

std::uint32_t countWords(std::string_view line) {
    std::uint32_t count = 0;
    // Counts openings rather than spaces, so runs of spaces and a trailing one add nothing: " ab
    // c " gives 2.
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] != ' ' && (i == 0 || line[i - 1] == ' ')) ++count;
    return count;
}

void TypingClock::reset() {
    // gathered is left alone, so the seconds of earlier lines stay until handOver takes them.
    watch.setElapsed(0);
    isStarted = false;
}

void TypingClock::start() {
    if (isStarted) return;
    beep(console, startToneHz, startToneMs);
    watch.start();
    isStarted = true;
}

double TypingClock::stop() {
    watch.stop();
    double seconds = watch.readMs() / 1000.0;
    // The fraction is dropped at every stop rather than carried: two stops of 1.9 s gather 1, then
    // 2 out of 2.9.
    gathered = std::uint32_t(gathered + seconds);
    return seconds;
}

std::uint32_t TypingClock::handOver() {
    std::uint32_t seconds = gathered;
    gathered = 0;
    return seconds;
}

TypingEnd typeKeys(Console& console, std::string_view line, TypingClock& clock, const TypingGuide& guide,
                   history::PracticeLog* log) {
    // One more than the line: a key typed on an empty line has a place too.
    std::vector<bool> right(line.size() + 1, false);
    std::size_t pos = 0;
    bool afterMiss = false;
    int key = 0;
    if (log) log->lineShown(console.clockMs());
    // The end is tested after the key, so an empty line still waits for one key, and whichever
    // comes ends it.
    do {
        // The cast keeps characters above 127 positive where char is signed.
        std::int16_t expected = pos < line.size() ? std::uint8_t(line[pos]) : 0;
        if (guide) guide(NextKey{expected, pos, afterMiss});
        key = getKey(console);
        if (key >= firstPrintable) {
            if (log) log->press(int(pos), pos < line.size() ? expected : history::noExpected, key, console.clockMs());
            right[pos] = echoTypedKey(console, key, expected);
            afterMiss = !right[pos];
            clock.start();
            ++pos;
        } else if (key == keyBackspace && pos > 0) {
            // Logged before pos moves: taking back the third character logs 3, not 2.
            if (log) log->backspace(int(pos), console.clockMs());
            eraseLastCell(console);
            --pos;
        }
    } while (pos < line.size() && key != keyEsc && key != keyEnter);

    TypingEnd typed{key, pos, 0};
    for (std::size_t i = 0; i < line.size(); ++i)
        if (!right[i]) ++typed.wrong;
    return typed;
}

}  // namespace zu
