#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/local/backend/sqlite_database.h"
#include "platform/ports/i_backend.h"

namespace Orvane {

/// A made-up player that every new leaderboard starts with.
struct SamplePlayer {
    std::string name;
    int value = 0;
};

/// The local backend's players, statistics and title data, in one SQLite file that several games may share.
/// Safe to call from any thread; a call blocks, and throws when it fails.
class BackendStore {
public:
    BackendStore(std::filesystem::path file, std::vector<SamplePlayer> samplePlayers);

    /// Returns the player's id.
    std::string Login(std::string_view titleId, std::string_view customId, bool createAccount);
    /// Returns the name without its surrounding blanks.
    std::string SetDisplayName(std::string_view playerId, std::string_view displayName);
    /// A statistic keeps the highest value it was sent, so a request that arrives late cannot lower it.
    int UpdateStatistic(std::string_view playerId, std::string_view statistic, int value);
    /// Of equal values, the one that was reached first ranks higher.
    Leaderboard Rows(std::string_view statistic, int startPosition, int maxRows);
    Leaderboard RowsAround(std::string_view statistic, std::string_view playerId, int maxRows);

    std::optional<std::string> FindTitleData(std::string_view key);
    void PublishTitleData(std::string_view key, std::string_view value);

private:
    SqliteDatabase& Database();
    void OpenBoard(std::string_view statistic);
    void WriteScore(std::string_view statistic, std::string_view playerId, int value);
    std::optional<int> FindPosition(std::string_view statistic, std::string_view playerId);
    Leaderboard ReadRows(std::string_view statistic, int startPosition, int maxRows);

    std::filesystem::path _file;
    std::vector<SamplePlayer> _samplePlayers;
    std::mutex _mutex;
    std::optional<SqliteDatabase> _database;
};

} // namespace Orvane
