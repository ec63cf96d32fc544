// A thin C++ face on SQLite for the history: one connection, prepared statements with bound
// values, and failures as exceptions that say what kind they are. No SQLite type leaks out.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace zu::history {

class DatabaseError : public std::runtime_error {
public:
    // busy: another connection holds the lock past the busy timeout; worth trying again later.
    // damaged: not a database, or one whose pages do not hold together.
    enum class Kind { busy, damaged, other };
    DatabaseError(Kind kind, const std::string& message) : std::runtime_error(message), kind(kind) {}
    Kind kind;
};

class Statement {
public:
    Statement() = default;
    Statement(Statement&&) noexcept;
    Statement& operator=(Statement&&) noexcept;
    ~Statement();

    // Parameters count from 1, as in SQL's ?1, ?2 …
    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, double value);
    Statement& bindText(int index, std::string_view text);
    Statement& bindBlob(int index, std::string_view bytes);
    Statement& bindNull(int index);
    Statement& bind(int index, std::optional<double> value);

    // True while a row is there to read; false when the statement is done.
    bool step();
    // Runs a statement that gives no rows, then makes it ready for the next values.
    void run();
    void reset();

    int columns() const;
    std::int64_t integer(int column) const;
    double real(int column) const;
    bool isNull(int column) const;
    std::optional<double> maybeReal(int column) const;
    // Text and blob columns alike, as bytes.
    std::string bytes(int column) const;

private:
    friend class Database;
    Statement(sqlite3* db, sqlite3_stmt* stmt) : db(db), stmt(stmt) {}
    void check(int code) const;

    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
};

class Database {
public:
    enum class Access { readWrite, readWriteCreate };

    // Throws DatabaseError when the file cannot be opened; ":memory:" opens a private database.
    Database(const std::string& path, Access access, int busyTimeoutMs);
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    ~Database();

    // Runs one or more statements without values.
    void exec(const char* sql);
    Statement prepare(const char* sql);
    // The first column of the first row of a query without values, as an integer.
    std::int64_t queryInteger(const char* sql);
    std::int64_t lastInsertId() const;

private:
    sqlite3* db = nullptr;
};

// Scoped write transaction: BEGIN IMMEDIATE takes the write lock at once, so waiting for another
// writer happens here, under the busy timeout; anything not committed is rolled back.
class WriteTransaction {
public:
    explicit WriteTransaction(Database& db);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;
    void commit();

private:
    Database& db;
    bool open = true;
};

}  // namespace zu::history
