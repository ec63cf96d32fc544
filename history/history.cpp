// The policy around the store: writes in order, a busy file waited out with the next write, any
// other failure ending the history for the run with a single note.
#include "history/history.h"

#include <type_traits>

#include "history/history_store.h"
#include "history/migrate.h"
#include "history/schema.h"
#include "history/set_aside.h"

namespace zu::history {
namespace {
// Puts a policy for failures between the callers and the store. Each setter wraps its data in a
// Write and appends it to pending, and writeWaiting empties that queue from the front; the readers
// go through read, which supplies a fallback result. Both paths catch DatabaseError: a busy file
// changes nothing, while other kinds go to fail, which drops the store. The store pointer is thus
// the on/off state that the writing and reading paths test first. close makes the last attempt to
// write and deals with a damaged file.
const std::string lettersInPlayName = "letters in play";
}  // namespace

// Defined here because the header only forward-declares HistoryStore, and unique_ptr needs the
// complete type to delete it.
History::History() = default;
History::History(History&&) noexcept = default;
History& History::operator=(History&& other) noexcept {
    if (this != &other) {
        // The history being replaced must write its waiting entries and release its file first; a
        // plain memberwise move would drop them. The self-check above keeps an assignment to
        // itself from switching the history off.
        close();
        store = std::move(other.store);
        path = std::move(other.path);
        pending = std::move(other.pending);
        noteLines = std::move(other.noteLines);
        damage = std::move(other.damage);
    }
    return *this;
}
History::~History() { close(); }

History::History(std::unique_ptr<HistoryStore> store, std::string path, std::vector<std::string> notes)
    : store(std::move(store)), path(std::move(path)), noteLines(std::move(notes)) {}

History History::inMemory() {
    try {
        // The timeout is 0 because no other process can reach an in-memory database. It starts
        // without tables, so migrate has to run before the store prepares its statements.
        Database db(":memory:", Database::Access::readWriteCreate, 0);
        migrate(db, latestSchemaVersion());
        return History(std::make_unique<HistoryStore>(std::move(db)), ":memory:", {});
    } catch (const DatabaseError& error) {
        return History(nullptr, ":memory:", {std::string("zu: the history is off for this run: ") + error.what()});
    }
}

History History::unavailable(const std::string& why) {
    return History(nullptr, "", {"zu: the history is off for this run: " + why});
}

void History::fail(const DatabaseError& error) {
    // With the store gone on() is false, so later calls stop early and what waits could never be
    // written. Damage gets no note yet: close adds it once it knows whether the file could be
    // moved.
    store.reset();
    pending.clear();
    if (error.kind == DatabaseError::Kind::damaged)
        damage = error.what();
    else
        noteLines.push_back("zu: the history is off for the rest of this run: " + path + ": " + error.what());
}

void History::queue(Write write) {
    if (!on()) return;
    pending.push_back(std::move(write));
    writeWaiting();
}

void History::writeWaiting() {
    // Each round either removes one write or returns, so a locked file cannot make this spin. With
    // three writes waiting and the second one busy, the first is gone and two remain in their
    // order.
    while (on() && !pending.empty()) {
        try {
            std::visit(
                [this](const auto& write) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(write)>, DrillValue>)
                        store->writeDrillState(write.name, write.value);
                    else
                        store->write(write);
                },
                pending.front());
            // Removed only after the store has returned, so a write that met a busy file is still
            // at the front for the next attempt.
            pending.pop_front();
        } catch (const DatabaseError& error) {
            if (error.kind != DatabaseError::Kind::busy) fail(error);
            return;
        }
    }
}

void History::record(PracticeEntry entry) { queue(std::move(entry)); }

void History::record(std::vector<GameWord> words) {
    if (!words.empty()) queue(std::move(words));
}

void History::setLettersInPlay(const std::string& letters) { queue(DrillValue{lettersInPlayName, letters}); }

// The fallback covers a history that is off, a busy file and a failure alike. After a busy file
// the history stays on, so the same question may succeed later. Writes still waiting are not part
// of the result.
template <class Result, class Read>
Result History::read(Read read, Result otherwise) {
    if (!on()) return otherwise;
    try {
        return read(*store);
    } catch (const DatabaseError& error) {
        if (error.kind != DatabaseError::Kind::busy) fail(error);
        return otherwise;
    }
}

// The search runs from the newest write back, since several settings may be queued: with "as" and
// then "asd" waiting, the answer is "asd".
std::optional<std::string> History::lettersInPlay() {
    // What this run set last counts, written or still waiting.
    for (auto write = pending.rbegin(); write != pending.rend(); ++write)
        if (const DrillValue* value = std::get_if<DrillValue>(&*write); value && value->name == lettersInPlayName)
            return value->value;
    return read([](HistoryStore& s) { return s.drillState(lettersInPlayName); }, std::optional<std::string>());
}

std::vector<KeyStats> History::keyStats() {
    return read([](HistoryStore& s) { return s.keyStats(); }, std::vector<KeyStats>());
}

std::optional<KeyStats> History::keyStats(int code) {
    return read([code](HistoryStore& s) { return s.keyStats(code); }, std::optional<KeyStats>());
}

std::vector<Confusion> History::confusions(std::uint32_t atLeast) {
    std::vector<Confusion> all = read([](HistoryStore& s) { return s.confusions(); }, std::vector<Confusion>());
    // Erasing keeps the store's order: with atLeast 3, counts of 5, 3 and 2 leave 5 and 3.
    std::erase_if(all, [atLeast](const Confusion& c) { return c.count < atLeast; });
    return all;
}

Figures History::figures() {
    return read([](HistoryStore& s) { return s.figures(); }, Figures());
}

// A second call does nothing, because the first leaves no store and no damage text.
void History::close() {
    if (on()) {
        writeWaiting();
        // Only a busy file leaves writes here, as fail clears the queue.
        if (!pending.empty()) {
            noteLines.push_back("zu: another zu kept " + path + " locked; " + std::to_string(pending.size()) +
                                " entries of this run were not written to the history");
            pending.clear();
        }
        // The database is closed before setAside below moves its file.
        store.reset();
    }
    // Reached even when the history was already off, since the damage may have been met much
    // earlier in the run.
    if (damage.empty()) return;
    std::string aside, failed = setAside(path, aside);
    noteLines.push_back("zu: the history is off for the rest of this run: " + path + " is damaged (" + damage + "); " +
                        (failed.empty() ? "it was moved to " + aside + " and the next run starts a new history"
                                        : "it could not be moved aside: " + failed));
    damage.clear();
}

}  // namespace zu::history
