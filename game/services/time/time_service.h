#pragma once

#include <memory>
#include <vector>

#include "engine/base/routine.h"
#include "framework/core/event/i_event.h"
#include "framework/core/injection/needs.h"
#include "framework/core/storage/i_storage.h"
#include "framework/core/task/i_task_runner.h"
#include "framework/core/time/i_date_time_api.h"
#include "framework/core/time/i_time.h"
#include "game/services/abstraction/i_time_service.h"
#include "platform/ports/i_backend.h"
#include "platform/ports/i_http_client.h"

namespace Orvane {
class Engine;
}

namespace Pellory {

class IAuthenticationService;
class TimeDataModel;
struct GameSettings;

/// Saves the named timers of the framework's time base, and the pair of clocks that the next start measures from.
class TimeService final : public ITimeService, public Trackable {
public:
    using Dependencies = Needs<Engine&, ITime&, IStorage&, IEvent&, ITaskRunner&, IAuthenticationService&, IBackend&,
                               IHttpClient&, const GameSettings&>;

    TimeService(Engine& engine, ITime& time, IStorage& storage, IEvent& event, ITaskRunner& taskRunner,
                IAuthenticationService& authenticationService, IBackend& backend, IHttpClient& http,
                const GameSettings& settings);

    bool IsTimeValid() const override;
    bool HasRemoteTime() const override;
    DateTime DefaultIdleCoin() const override;
    DateTime UtcNow() const override;
    bool IsSettled() const override;
    void WhenSettled(Action<> then) override;
    DateTime FestivalIdleCoin() const override;
    TimeSpan RemainTime(std::string_view key) override;
    TimeSpan RemainTimeUpTo(std::string_view key, TimeSpan longest) override;
    bool StartTime(std::string_view key, TimeSpan offset) override;
    void RefreshTime(std::string_view key, TimeSpan offset) override;
    bool HasKey(std::string_view key) const override;
    void UpdateIdelCoin(DateTime newDate) override;
    void UpdateTime(std::string_view key, TimeSpan offset) override;
    bool EndTime(std::string_view key) override;
    void ForceUpdateRemoteTime() override;
    void UpdateFestivalIdelCoin(DateTime value) override;

private:
    void OnModelLoaded(TimeDataModel& model);
    void OnApplicationStateChange(bool isFocused);
    /// Each second, the pair of clocks into the save.
    Routine KeepRoutine();
    /// The game clock, the pair of clocks recorded and kept.
    DateTime ObservedNow();
    /// The last pair of clocks into the save, so that the next start measures its time away from it.
    void KeepLastSeen();
    /// The pair into the next save, however little it tells.
    void MarkLastSeen();
    TimeDataModel& Model() const;

    Engine& _engine;
    ITime& _time;
    TimeDataModel* _dataModel = nullptr;
    std::vector<std::unique_ptr<IDateTimeApi>> _sources;
    std::vector<Action<>> _whenSettled;
};

} // namespace Pellory
