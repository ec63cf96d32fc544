// Gaps are differences of the device's monotonic clock, so a changed system clock never makes one
// negative; only the dates come from the wall clock.
#include "history/practice_log.h"

namespace zu::history {

PracticeLog::PracticeLog(History& history, std::string layout, std::int64_t wallMsAtClockZero)
    : store(history), layout(std::move(layout)), wallMsAtClockZero(wallMsAtClockZero) {}

void PracticeLog::lineShown(std::uint32_t clockMs) {
    lastMs = clockMs;
    strokes.clear();
    // Only the first line shown since the last drop dates the entry; later lines of a passage keep
    // that start.
    if (entryStartMs < 0) entryStartMs = wallMs(clockMs);
}

void PracticeLog::add(int position, int expected, int typed, std::uint32_t clockMs) {
    if (strokes.empty()) firstPressMs = clockMs;
    // Shown at 1000 with presses at 1400 and 1550, a line gets gaps of 400 and 150, and lineEnded
    // times it at 150.
    strokes.push_back(KeyStroke{position, expected, typed, clockMs - lastMs});
    lastMs = clockMs;
}

void PracticeLog::press(int position, int expected, int typed, std::uint32_t clockMs) {
    add(position, expected, typed, clockMs);
}

void PracticeLog::backspace(int position, std::uint32_t clockMs) {
    constexpr int backspaceKey = 8;
    // foldLine skips a press without an expected character, but lastMs still moves, so the next
    // key is timed from the Backspace.
    add(position, noExpected, backspaceKey, clockMs);
}

void PracticeLog::lineEnded(std::string_view text, std::uint32_t wrong, std::uint32_t words) {
    std::uint32_t ms = strokes.empty() ? 0 : lastMs - firstPressMs;
    lines.push_back(TypedLine{std::string(text), wrong, words, ms, std::move(strokes)});
    // The move leaves strokes in an unspecified state; clearing makes it empty for the first-press
    // test in add.
    strokes.clear();
}

void PracticeLog::entryEnded(PracticeMode mode, std::uint32_t characters, std::uint32_t wrong, std::uint32_t ms,
                             std::uint32_t words) {
    PracticeEntry entry{entryStartMs, mode, layout, characters, wrong, ms, words, std::move(lines)};
    // The entry has already taken the lines and start time, so both can be reset before it is
    // handed over.
    drop();
    store.record(std::move(entry));
}

void PracticeLog::drop() {
    lines.clear();
    strokes.clear();
    entryStartMs = -1;
}

void PracticeLog::gameWord(std::string_view word, bool shot, std::uint32_t lockedAtMs, std::uint32_t wrongKeys,
                           std::uint32_t clockMs) {
    std::optional<std::uint32_t> lockToShot;
    // A lost word keeps no time, and its lockedAtMs is ignored.
    if (shot) lockToShot = clockMs - lockedAtMs;
    words.push_back(GameWord{wallMs(clockMs), std::string(word), shot, lockToShot, wrongKeys});
}

void PracticeLog::gameEnded() {
    store.record(std::move(words));
    words.clear();
}

}  // namespace zu::history
