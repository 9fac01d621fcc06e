/*
 * Wraps SQLite handles in owning objects and turns error codes into exceptions. A query is
 * prepared, bound from parameter 1 upward and stepped, and its columns, counted from 0, are read
 * after a Step that returned true. Statements must be destroyed before their database, since
 * sqlite3_close refuses to close a connection that still has some.
 */
#include "platform/local/backend/sqlite_database.h"

#include <sqlite3.h>

namespace Orvane {

namespace {

// Long enough for another game's write to end, short enough that a stuck lock never holds up quitting.
constexpr int BUSY_TIMEOUT_MILLISECONDS = 500;

void Check(int result, sqlite3* database) {
    if (result != SQLITE_OK) {
        throw SqliteError(sqlite3_errmsg(database));
    }
}

} // namespace

void SqliteStatement::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteStatement::SqliteStatement(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // Prepares just the first statement in the text; several at once need RunScript.
    Check(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr), database);
    _statement.reset(statement);
}

void SqliteStatement::Bind(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(_statement.get(), index, value), sqlite3_db_handle(_statement.get()));
}

void SqliteStatement::Bind(int index, std::string_view value) {
    // An empty view may have no pointer, which would bind NULL.
    const char* text = value.empty() ? "" : value.data();
    // SQLITE_TRANSIENT makes SQLite copy the text, which may be gone by the time the statement is
    // stepped.
    Check(sqlite3_bind_text64(_statement.get(), index, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
          sqlite3_db_handle(_statement.get()));
}

bool SqliteStatement::Step() {
    const int result = sqlite3_step(_statement.get());
    // A lock still held after the busy timeout ends up here too, as an exception and not as a
    // missing row.
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
        throw SqliteError(sqlite3_errmsg(sqlite3_db_handle(_statement.get())));
    }
    return result == SQLITE_ROW;
}

std::int64_t SqliteStatement::Integer(int column) const {
    return sqlite3_column_int64(_statement.get(), column);
}

std::string SqliteStatement::Text(int column) const {
    const unsigned char* text = sqlite3_column_text(_statement.get(), column);
    // A NULL column becomes an empty string, for instance the name in a LEFT JOIN without a match.
    return text ? reinterpret_cast<const char*>(text) : "";
}

void SqliteDatabase::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Takes ownership before the check, because SQLite usually supplies a handle even when opening
    // fails, and it has to be closed.
    _database.reset(database);
    Check(result, database);
    sqlite3_busy_timeout(database, BUSY_TIMEOUT_MILLISECONDS);
}

void SqliteDatabase::RunScript(const char* sql) {
    Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr), _database.get());
}

SqliteTransaction::SqliteTransaction(SqliteDatabase& database, EMode mode) : _database(database) {
    // IMMEDIATE claims the write lock now, while a plain BEGIN takes no lock before the first
    // read.
    _database.RunScript(mode == EMode::Write ? "BEGIN IMMEDIATE" : "BEGIN");
}

SqliteTransaction::~SqliteTransaction() {
    if (!_isCommitted) {
        // Calls SQLite directly and ignores the result, because an exception leaving a destructor
        // would end the program.
        sqlite3_exec(_database._database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void SqliteTransaction::Commit() {
    _database.RunScript("COMMIT");
    // Set only after COMMIT has succeeded, so a failed one is still rolled back by the destructor.
    _isCommitted = true;
}

} // namespace Orvane
