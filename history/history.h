// The learner's history as the rest of zu sees it: entries handed over after each line, the key
// figures read back, the drill's letters in play. It never throws and never stops practice: a
// history that cannot be used is off, with a note for standard error saying why.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "history/figures.h"
#include "history/practice_entry.h"
#include "history/sqlite_db.h"

namespace zu::history {

class HistoryStore;

class History {
public:
    // How long a write waits for another zu to finish its own before the entry waits in memory.
    static constexpr int busyTimeoutMs = 100;

    // A history that records nothing: --no-history.
    History();
    // Opens the file, making it when missing; a file that is not a usable history is moved aside
    // and a new one started, one from a newer zu is left alone and the history is off.
    static History open(const std::string& path, int busyTimeoutMs = History::busyTimeoutMs);
    // A history that lives only as long as this run.
    static History inMemory();
    // No history for this run, and a note saying why.
    static History unavailable(const std::string& why);
    History(History&&) noexcept;
    History& operator=(History&&) noexcept;
    ~History();

    bool on() const { return store != nullptr; }

    // Written at once in a transaction of its own; while another zu holds the file, it waits in
    // memory and goes in with the next write.
    void record(PracticeEntry entry);
    void record(std::vector<GameWord> words);

    // Empty while off.
    std::vector<KeyStats> keyStats();
    std::optional<KeyStats> keyStats(int code);
    // Pairs seen at least atLeast times in the expected character's latest presses.
    std::vector<Confusion> confusions(std::uint32_t atLeast = 1);
    Figures figures();

    // The drill's letters in play, in the order they came into play.
    std::optional<std::string> lettersInPlay();
    void setLettersInPlay(const std::string& letters);

    // Writes what still waits, and sets a file found damaged aside; afterwards the history is
    // off. Also done at destruction.
    void close();
    // Lines for standard error, each once, in the order things happened.
    const std::vector<std::string>& notes() const { return noteLines; }
    // Entries and word batches waiting in memory for the file.
    std::size_t waiting() const { return pending.size(); }

private:
    struct DrillValue {
        std::string name;
        std::string value;
    };
    using Write = std::variant<PracticeEntry, std::vector<GameWord>, DrillValue>;

    History(std::unique_ptr<HistoryStore> store, std::string path, std::vector<std::string> notes);
    void queue(Write write);
    void writeWaiting();
    // Switches the history off for the rest of the run, with one note.
    void fail(const DatabaseError& error);
    template <class Result, class Read>
    Result read(Read read, Result otherwise);

    std::unique_ptr<HistoryStore> store;
    std::string path;
    std::deque<Write> pending;
    std::vector<std::string> noteLines;
    // Damage met while practising: the file is set aside when the run ends.
    std::string damage;
};

}  // namespace zu::history
