// The history file's tables, one migration step per schema version. The database's
// user_version says how many steps it has had; a step is never changed once released, a new
// version adds a step.
#pragma once

#include <span>

namespace zu::history {

struct Migration {
    int version;      // user_version after this step
    const char* sql;  // the tables and indexes it adds
    std::span<const char* const> tables;  // the tables it adds, which a database past it must hold
    // Derived tables this step adds that must be filled from the records already there.
    bool rebuildsKeyTallies;
};

std::span<const Migration> migrations();
int latestSchemaVersion();

}  // namespace zu::history
