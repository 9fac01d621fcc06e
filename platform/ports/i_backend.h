#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/delegate.h"

namespace Orvane {

struct BackendError {
    std::string endpoint;
    std::string message;
};

/// The answer to one backend call: `value` means something only when there is no `error`.
template <typename T>
struct BackendResult {
    T value{};
    std::optional<BackendError> error;

    bool IsSuccess() const { return !error; }
};

struct LeaderboardRow {
    std::string playerId;
    /// Empty until the player has chosen one. Written by strangers: never draw it as markup.
    std::string displayName;
    /// Counted from 0.
    int position = 0;
    int value = 0;
};

using Leaderboard = std::vector<LeaderboardRow>;
using TitleData = std::map<std::string, std::string, std::less<>>;

/// The hosted game backend. Every call is answered exactly once, on a later frame; all but `LoginWithCustomId` fail
/// until a login has succeeded.
class IBackend {
public:
    template <typename T>
    using Callback = Action<const BackendResult<T>&>;

    virtual ~IBackend() = default;

    /// Answers the player's id.
    virtual void LoginWithCustomId(std::string titleId, std::string customId, bool createAccount,
                                   Callback<std::string> onDone) = 0;
    virtual void GetTime(Callback<DateTime> onDone) = 0;
    /// Keys that are not published are left out of the answer.
    virtual void GetTitleData(std::vector<std::string> keys, Callback<TitleData> onDone) = 0;
    /// Answers the name as it was stored.
    virtual void UpdateDisplayName(std::string displayName, Callback<std::string> onDone) = 0;
    /// Answers the value that the statistic holds afterwards.
    virtual void UpdatePlayerStatistic(std::string statistic, int value, Callback<int> onDone) = 0;
    virtual void GetLeaderboard(std::string statistic, int startPosition, int maxRows,
                                Callback<Leaderboard> onDone) = 0;
    /// A player who never sent a value has no row, and is given the last rows of the board.
    virtual void GetLeaderboardAroundPlayer(std::string statistic, std::string playerId, int maxRows,
                                            Callback<Leaderboard> onDone) = 0;
};

} // namespace Orvane
