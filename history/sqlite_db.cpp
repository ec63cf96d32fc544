// The only file that talks to the SQLite library: result codes become DatabaseError, handles are
// owned and closed here.
#include "history/sqlite_db.h"

#include <sqlite3.h>

#include <cstring>
#include <utility>

namespace zu::history {
namespace {

// Wraps one SQLite connection, its prepared statements and a scoped write transaction, and reports
// failures as DatabaseError with a kind and a message. Database::prepare hands out a Statement;
// values are bound, step moves to the next row, and the column readers apply to the row step last
// reached. run resets a statement for its next values, while a caller of step does that with
// reset. Handles have one owner, and a move leaves null behind, which the destructors accept.
DatabaseError::Kind kindOf(int code) {
    // Extended codes keep the primary code in their low byte: SQLITE_BUSY_SNAPSHOT, 517, masks to
    // 5, which is SQLITE_BUSY.
    switch (code & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return DatabaseError::Kind::busy;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: return DatabaseError::Kind::damaged;
        default: return DatabaseError::Kind::other;
    }
}

// SQLite's words, and the system's when a system call failed under it ("File too large").
std::string describe(sqlite3* db, int code) {
    const char* message = db ? sqlite3_errmsg(db) : nullptr;
    std::string text = message ? message : sqlite3_errstr(code);
    int systemError = db ? sqlite3_system_errno(db) : 0;
    if (systemError != 0 && (code & 0xFF) != SQLITE_BUSY) text += std::string(" (") + std::strerror(systemError) + ")";
    return text;
}

[[noreturn]] void fail(sqlite3* db, int code) { throw DatabaseError(kindOf(code), describe(db, code)); }

}  // namespace

Statement::Statement(Statement&& other) noexcept
    : db(std::exchange(other.db, nullptr)), stmt(std::exchange(other.stmt, nullptr)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt);
        db = std::exchange(other.db, nullptr);
        stmt = std::exchange(other.stmt, nullptr);
    }
    return *this;
}

Statement::~Statement() { sqlite3_finalize(stmt); }

void Statement::check(int code) const {
    if (code != SQLITE_OK) fail(db, code);
}

Statement& Statement::bind(int index, std::int64_t value) {
    check(sqlite3_bind_int64(stmt, index, value));
    return *this;
}

Statement& Statement::bind(int index, double value) {
    check(sqlite3_bind_double(stmt, index, value));
    return *this;
}

Statement& Statement::bindText(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes before returning, so the view need not outlive
    // this call.
    check(sqlite3_bind_text(stmt, index, text.data(), int(text.size()), SQLITE_TRANSIENT));
    return *this;
}

Statement& Statement::bindBlob(int index, std::string_view bytes) {
    // A zero-length blob from a null pointer would bind NULL; an empty line is still a blob.
    static const char nothing = 0;
    check(sqlite3_bind_blob(stmt, index, bytes.empty() ? &nothing : bytes.data(), int(bytes.size()), SQLITE_TRANSIENT));
    return *this;
}

Statement& Statement::bindNull(int index) {
    check(sqlite3_bind_null(stmt, index));
    return *this;
}

Statement& Statement::bind(int index, std::optional<double> value) {
    return value ? bind(index, *value) : bindNull(index);
}

bool Statement::step() {
    int code = sqlite3_step(stmt);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    // The words first: a reset would put its own in their place.
    DatabaseError error(kindOf(code), describe(db, code));
    sqlite3_reset(stmt);
    throw error;
}

void Statement::run() {
    // Rows are stepped over unread. If step throws, the values stay bound, as only the reset below
    // clears them.
    while (step()) {
    }
    reset();
}

void Statement::reset() {
    // sqlite3_reset repeats the last step's error code, which step has already thrown, so it is
    // ignored here. Clearing makes a parameter left unbound next time NULL rather than its old
    // value.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
}

int Statement::columns() const { return sqlite3_column_count(stmt); }
std::int64_t Statement::integer(int column) const { return sqlite3_column_int64(stmt, column); }
double Statement::real(int column) const { return sqlite3_column_double(stmt, column); }
bool Statement::isNull(int column) const { return sqlite3_column_type(stmt, column) == SQLITE_NULL; }

std::optional<double> Statement::maybeReal(int column) const {
    if (isNull(column)) return std::nullopt;
    return real(column);
}

std::string Statement::bytes(int column) const {
    // The blob is fetched before its size, so that the size is that of the bytes returned. NULL
    // and a zero-length blob both come back as an empty string; isNull tells them apart.
    const void* data = sqlite3_column_blob(stmt, column);
    int size = sqlite3_column_bytes(stmt, column);
    return data ? std::string(static_cast<const char*>(data), std::size_t(size)) : std::string();
}

Database::Database(const std::string& path, Access access, int busyTimeoutMs) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (access == Access::readWriteCreate) flags |= SQLITE_OPEN_CREATE;
    int code = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (code != SQLITE_OK) {
        // A failed open can still leave a handle that holds the message, so it is read before
        // closing. The destructor does not run when a constructor throws, hence the close here.
        std::string message = describe(db, code);
        sqlite3_close(db);
        db = nullptr;
        throw DatabaseError(kindOf(code), message);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeoutMs);
}

Database::Database(Database&& other) noexcept : db(std::exchange(other.db, nullptr)) {}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        sqlite3_close_v2(db);
        db = std::exchange(other.db, nullptr);
    }
    return *this;
}

// With close_v2 a Statement may outlive its Database: SQLite frees the connection once the last
// statement is finalized.
Database::~Database() { sqlite3_close_v2(db); }

void Database::exec(const char* sql) {
    int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) fail(db, code);
}

Statement Database::prepare(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    int code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (code != SQLITE_OK) fail(db, code);
    return Statement(db, stmt);
}

std::int64_t Database::queryInteger(const char* sql) {
    Statement query = prepare(sql);
    // No row, NULL and a stored 0 all give 0.
    return query.step() ? query.integer(0) : 0;
}

std::int64_t Database::lastInsertId() const { return sqlite3_last_insert_rowid(db); }

// If BEGIN throws, the destructor does not run, so no ROLLBACK is sent for a transaction that
// never started.
WriteTransaction::WriteTransaction(Database& db) : db(db) { db.exec("BEGIN IMMEDIATE"); }

WriteTransaction::~WriteTransaction() {
    if (!open) return;
    try {
        db.exec("ROLLBACK");
    } catch (const DatabaseError&) {
        // A failed statement may have rolled the transaction back already.
    }
}

void WriteTransaction::commit() {
    db.exec("COMMIT");
    // Reached only when COMMIT succeeded; after a failure open stays true and the destructor rolls
    // back.
    open = false;
}

}  // namespace zu::history
