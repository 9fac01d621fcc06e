#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Orvane {

class SqliteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A prepared statement with its parameters bound, stepped row by row.
class SqliteStatement {
public:
    /// False once there is no further row.
    bool Step();
    std::int64_t Integer(int column) const;
    std::string Text(int column) const;

private:
    friend class SqliteDatabase;

    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };

    SqliteStatement(sqlite3* database, const char* sql);
    void Bind(int index, std::int64_t value);
    void Bind(int index, std::string_view value);

    std::unique_ptr<sqlite3_stmt, Finalizer> _statement;
};

/// One connection to a database file. Values reach a statement only as bound parameters; failures throw `SqliteError`.
class SqliteDatabase {
public:
    explicit SqliteDatabase(const std::filesystem::path& file);

    void RunScript(const char* sql);

    template <typename... Values>
    SqliteStatement Query(const char* sql, const Values&... values) {
        SqliteStatement statement(_database.get(), sql);
        [[maybe_unused]] int index = 0;
        (statement.Bind(++index, values), ...);
        return statement;
    }

    template <typename... Values>
    void Run(const char* sql, const Values&... values) {
        Query(sql, values...).Step();
    }

private:
    friend class SqliteTransaction;

    struct Closer {
        void operator()(sqlite3* database) const;
    };

    std::unique_ptr<sqlite3, Closer> _database;
};

/// Rolls back unless it has been committed.
class SqliteTransaction {
public:
    enum class EMode { Read, Write };

    SqliteTransaction(SqliteDatabase& database, EMode mode);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    void Commit();

private:
    SqliteDatabase& _database;
    bool _isCommitted = false;
};

} // namespace Orvane
