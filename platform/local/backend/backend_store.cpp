/*
 * Keeps players, scores and title data in SQLite and answers ranking queries from an index. Public
 * methods take the mutex, then use private helpers that expect it to be held; the mutex is not
 * recursive, so a helper must not lock it or call a public method. The connection opens lazily
 * through Database(), and a leaderboard is filled with sample players by OpenBoard before it is
 * read or written. Positions count from zero, by descending value and then ascending sequence.
 */
#include "platform/local/backend/backend_store.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/stable_hash.h"
#include "engine/base/utf8.h"

namespace Orvane {

namespace {

using EMode = SqliteTransaction::EMode;

// Compared with CountCharacters, not with the length in bytes.
constexpr int MAX_NAME_CHARACTERS = 25;

// IF NOT EXISTS lets the script run on each opening, also on a file that is already set up. The
// UNIQUE pair makes INSERT OR REPLACE swap a player's old score for the new one, and AUTOINCREMENT
// ensures that the new row's sequence is higher than the earlier ones. The index has the same
// order as the ranking queries.
constexpr const char* SCHEMA = R"(
    CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, display_name TEXT NOT NULL DEFAULT '') WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS title_data (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS scores (
        sequence INTEGER PRIMARY KEY AUTOINCREMENT,
        statistic TEXT NOT NULL,
        player_id TEXT NOT NULL,
        value INTEGER NOT NULL,
        UNIQUE (statistic, player_id));
    CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (statistic, value DESC, sequence);
)";

// Trims spaces and returns a view into the caller's text, so "  Ann " gives "Ann". With blanks
// alone, the first trim removes everything, the second computes npos + 1 = 0, and the empty name
// is then rejected.
std::string_view ValidDisplayName(std::string_view name) {
    name.remove_prefix(std::min(name.find_first_not_of(' '), name.size()));
    name = name.substr(0, name.find_last_not_of(' ') + 1);
    const int characters = CountCharacters(name);
    // The byte is taken as unsigned because the bytes of non-ASCII characters are negative where
    // char is signed, and would pass for control characters.
    const bool hasControls = std::ranges::any_of(name, [](unsigned char byte) { return byte < ' '; });
    if (characters == 0 || characters > MAX_NAME_CHARACTERS || hasControls) {
        throw std::invalid_argument(fmt::format("a name has 1 to {} printable characters", MAX_NAME_CHARACTERS));
    }
    return name;
}

} // namespace

// Does not touch the file yet; a file that cannot be opened shows up as an exception from a later
// call.
BackendStore::BackendStore(std::filesystem::path file, std::vector<SamplePlayer> samplePlayers)
    : _file(std::move(file)), _samplePlayers(std::move(samplePlayers)) {}

// The title is part of the hashed text, so the same custom id leads to different ids in different
// games sharing the file. The id is the hash as 16 hexadecimal digits.
std::string BackendStore::Login(std::string_view titleId, std::string_view customId, bool createAccount) {
    const std::scoped_lock lock(_mutex);
    // The custom id is the player's only credential, so the shared file holds just a digest of it.
    std::string playerId = fmt::format("{:016X}", StableHash(fmt::format("{}/{}", titleId, customId)));
    if (!Database().Query("SELECT 1 FROM players WHERE id = ?", playerId).Step()) {
        if (!createAccount) {
            throw std::runtime_error("there is no such account");
        }
        // Another process may add the same player between the query and this insert. OR IGNORE
        // then keeps that row, with any name it already has.
        Database().Run("INSERT OR IGNORE INTO players (id) VALUES (?)", playerId);
    }
    return playerId;
}

std::string BackendStore::SetDisplayName(std::string_view playerId, std::string_view displayName) {
    const std::scoped_lock lock(_mutex);
    const std::string_view name = ValidDisplayName(displayName);
    // Also creates the player's row if there is none. An invalid name has thrown before this
    // point, leaving the old one in place.
    Database().Run("INSERT OR REPLACE INTO players (id, display_name) VALUES (?, ?)", playerId, name);
    return std::string(name);
}

int BackendStore::UpdateStatistic(std::string_view playerId, std::string_view statistic, int value) {
    const std::scoped_lock lock(_mutex);
    // Must come before the transaction below: OpenBoard may begin its own, and SQLite does not
    // nest them.
    OpenBoard(statistic);
    // Takes the write lock before the old value is read, so no other connection can change the
    // score between the comparison and the write.
    SqliteTransaction transaction(Database(), EMode::Write);
    // An equal value counts as kept, so sending it again does not cost the player their place
    // among ties. With 120 stored, sending 90 or 120 writes nothing and returns 120, while 150
    // replaces the row.
    if (auto kept = Database().Query("SELECT value FROM scores WHERE statistic = ? AND player_id = ? AND value >= ?",
                                     statistic, playerId, value);
        kept.Step()) {
        return static_cast<int>(kept.Integer(0));
    }
    WriteScore(statistic, playerId, value);
    transaction.Commit();
    return value;
}

Leaderboard BackendStore::Rows(std::string_view statistic, int startPosition, int maxRows) {
    const std::scoped_lock lock(_mutex);
    OpenBoard(statistic);
    return ReadRows(statistic, std::max(startPosition, 0), maxRows);
}

// Puts the player near the middle of the page. For position 10 and 5 rows, it reads positions 5 to
// 14, drops the first 10 - 5 - 2 = 3 and cuts the rest to 8 to 12. For the last of 20 players,
// position 19, it reads 14 to 19 and drops only the one surplus row, leaving 15 to 19.
Leaderboard BackendStore::RowsAround(std::string_view statistic, std::string_view playerId, int maxRows) {
    const std::scoped_lock lock(_mutex);
    OpenBoard(statistic);
    // Position, count and rows come from one state of the file, even if another process writes in
    // between. There is nothing to commit, so the rollback at the end merely closes the
    // transaction.
    const SqliteTransaction snapshot(Database(), EMode::Read);

    std::optional<int> position = FindPosition(statistic, playerId);
    if (!position) {
        auto count = Database().Query("SELECT count(*) FROM scores WHERE statistic = ?", statistic);
        count.Step();
        // A player without a score is placed just past the last row, so the page shows the end of
        // the board.
        position = static_cast<int>(count.Integer(0));
    }

    // Near either end of the board the window slides, so that it stays full. Reading both sides in full and then
    // trimming saves a second walk down the index.
    const int start = std::max(*position - maxRows, 0);
    Leaderboard rows = ReadRows(statistic, start, 2 * maxRows);
    const int surplus = std::max(static_cast<int>(rows.size()) - maxRows, 0);
    rows.erase(rows.begin(), rows.begin() + std::clamp(*position - start - maxRows / 2, 0, surplus));
    rows.resize(std::min(rows.size(), static_cast<std::size_t>(std::max(maxRows, 0))));
    return rows;
}

std::optional<std::string> BackendStore::FindTitleData(std::string_view key) {
    const std::scoped_lock lock(_mutex);
    // A key stored with an empty value yields an empty string, a key that is absent yields
    // nullopt.
    auto row = Database().Query("SELECT value FROM title_data WHERE key = ?", key);
    return row.Step() ? std::optional(row.Text(0)) : std::nullopt;
}

void BackendStore::PublishTitleData(std::string_view key, std::string_view value) {
    const std::scoped_lock lock(_mutex);
    Database().Run("INSERT OR REPLACE INTO title_data (key, value) VALUES (?, ?)", key, value);
}

// Opened on first use, and again after a failure: a file that is locked now may be free at the next call.
SqliteDatabase& BackendStore::Database() {
    if (!_database) {
        SqliteDatabase database(_file);
        database.RunScript(SCHEMA);
        // Stored only after the schema has run, so a failure in either step leaves the member
        // empty and the next call starts over.
        _database = std::move(database);
    }
    return *_database;
}

// Fills a board that has no scores yet with the sample players. Reading an unknown statistic is
// therefore enough to create its rows.
void BackendStore::OpenBoard(std::string_view statistic) {
    if (statistic.empty()) {
        throw std::invalid_argument("the statistic has no name");
    }
    if (Database().Query("SELECT 1 FROM scores WHERE statistic = ? LIMIT 1", statistic).Step()) {
        return;
    }
    SqliteTransaction transaction(Database(), EMode::Write);
    for (std::size_t i = 0; i < _samplePlayers.size(); ++i) {
        // Ids follow from the place in the list, the first being "sample-1". If another process
        // fills the same board at the same moment, its rows are replaced instead of doubled, and
        // different boards share the same sample players.
        const std::string id = fmt::format("sample-{}", i + 1);
        Database().Run("INSERT OR REPLACE INTO players (id, display_name) VALUES (?, ?)", id, _samplePlayers[i].name);
        WriteScore(statistic, id, _samplePlayers[i].value);
    }
    transaction.Commit();
}

// Replacing the row gives it a new sequence number, which is what breaks ties.
void BackendStore::WriteScore(std::string_view statistic, std::string_view playerId, int value) {
    Database().Run("INSERT OR REPLACE INTO scores (statistic, player_id, value) VALUES (?, ?, ?)", statistic, playerId,
                   value);
}

// Counts the rows ranked ahead: those with a higher value, plus equal ones with a lower sequence.
// With values 300, 200 and 200, the later 200 gets 1 + 1 = 2. Yields nullopt when the player has
// no score. The order must match the one in ReadRows, or RowsAround would centre on the wrong row.
std::optional<int> BackendStore::FindPosition(std::string_view statistic, std::string_view playerId) {
    auto row = Database().Query(R"(
        SELECT (SELECT count(*) FROM scores WHERE statistic = ?1 AND value > own.value)
             + (SELECT count(*) FROM scores WHERE statistic = ?1 AND value = own.value AND sequence < own.sequence)
        FROM scores AS own WHERE own.statistic = ?1 AND own.player_id = ?2)",
                                statistic, playerId);
    return row.Step() ? std::optional(static_cast<int>(row.Integer(0))) : std::nullopt;
}

// A negative maxRows becomes 0, because SQLite takes a negative LIMIT as no limit. The outer query
// sorts again since a join does not promise to keep the inner order, and the LEFT JOIN keeps
// scores whose player has no row, with an empty name.
Leaderboard BackendStore::ReadRows(std::string_view statistic, int startPosition, int maxRows) {
    // The page is cut from the index alone; only its few rows are joined with their players.
    auto row = Database().Query(R"(
        SELECT scores.player_id, players.display_name, scores.value
        FROM (SELECT sequence FROM scores WHERE statistic = ? ORDER BY value DESC, sequence LIMIT ? OFFSET ?) AS page
        JOIN scores USING (sequence)
        LEFT JOIN players ON players.id = scores.player_id
        ORDER BY scores.value DESC, scores.sequence)",
                                statistic, std::max(maxRows, 0), startPosition);
    Leaderboard rows;
    for (int position = startPosition; row.Step(); ++position) {
        rows.push_back({row.Text(0), row.Text(1), position, static_cast<int>(row.Integer(2))});
    }
    return rows;
}

} // namespace Orvane
