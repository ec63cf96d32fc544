// Bringing a history database up to a schema version, and telling whether a file is ours at all.
#pragma once

#include <string>

#include "history/sqlite_db.h"

namespace zu::history {

int schemaVersion(Database& db);
// Applies the steps after the database's version up to targetVersion in one write transaction,
// filling the derived tables a step adds. Another zu may have done it first: the version is read
// again once the lock is held.
void migrate(Database& db, int targetVersion);
// Why a database at or below the latest version cannot be ours (a foreign or damaged file), or
// empty when it may be used. Throws DatabaseError when the file is no database at all.
std::string whyNotOurs(Database& db);

}  // namespace zu::history
