#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <memory>

#include "engine/base/enum.h"
#include "engine/base/task.h"
#include "platform/local/backend/event_schedule.h"
#include "platform/ports/i_backend.h"

namespace Orvane {

class BackendStore;
class Engine;

ORVANE_ENUM(EBackendCall, LoginWithCustomId = 0, GetTime, GetTitleData, UpdateDisplayName, UpdatePlayerStatistic,
            GetLeaderboard, GetLeaderboardAroundPlayer);

/// A backend with nothing to start: one SQLite file, used on workers. Title data that was not published into the file
/// comes from the asset "LocalBackend". Calls are served in the order they were made.
class LocalBackend final : public IBackend, public Trackable {
public:
    LocalBackend(Engine& engine, std::filesystem::path file);

    void LoginWithCustomId(std::string titleId, std::string customId, bool createAccount,
                           Callback<std::string> onDone) override;
    void GetTime(Callback<DateTime> onDone) override;
    void GetTitleData(std::vector<std::string> keys, Callback<TitleData> onDone) override;
    void UpdateDisplayName(std::string displayName, Callback<std::string> onDone) override;
    void UpdatePlayerStatistic(std::string statistic, int value, Callback<int> onDone) override;
    void GetLeaderboard(std::string statistic, int startPosition, int maxRows, Callback<Leaderboard> onDone) override;
    void GetLeaderboardAroundPlayer(std::string statistic, std::string playerId, int maxRows,
                                    Callback<Leaderboard> onDone) override;

    // For tests.
    void SetFailing(EBackendCall call, bool isFailing) { _endpoints[call].isFailing = isFailing; }
    void SetAnswerDelay(EBackendCall call, float seconds) { _endpoints[call].answerDelay = seconds; }
    int CallCount(EBackendCall call) { return _endpoints[call].callCount; }
    /// How far the device's clock runs ahead of this server's: the player set it so.
    TimeSpan DeviceClockAhead() const { return _deviceClockAhead; }
    void SetDeviceClockAhead(TimeSpan ahead) { _deviceClockAhead = ahead; }
    /// The calls of GetTitleData that asked for the key.
    int TitleDataCount(std::string_view key) const;
    BackendStore& Store() { return *_store; }

private:
    struct Endpoint {
        bool isFailing = false;
        float answerDelay = 0.0f;
        int callCount = 0;
    };

    template <class T>
    Task<> Serve(EBackendCall call, std::function<T(BackendStore&)> work, Callback<T> onDone);
    /// Empty when the call may go ahead.
    std::string_view Refusal(EBackendCall call);
    DateTime NextServerTime();
    TitleData PackagedTitleData(const std::vector<std::string>& keys) const;

    Engine& _engine;
    JsonView _settings;
    std::shared_ptr<BackendStore> _store;
    std::map<std::string, EventSchedule, std::less<>> _schedules;
    std::map<EBackendCall, Endpoint> _endpoints;
    std::map<std::string, int, std::less<>> _titleDataCounts;
    Task<> _previousWork = CompletedTask();
    std::shared_future<void> _previousWorker;
    std::string _playerId;
    DateTime _lastServerTime;
    TimeSpan _elapsedAtLastServerTime;
    TimeSpan _deviceClockAhead;
};

} // namespace Orvane
