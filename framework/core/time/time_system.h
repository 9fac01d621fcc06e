#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/base/signal.h"
#include "engine/base/text.h"
#include "framework/core/injection/needs.h"
#include "framework/core/task/back_off.h"
#include "framework/core/time/i_time.h"
#include "framework/core/time/i_time_system_config.h"

namespace Orvane {
class Engine;
} // namespace Orvane

namespace Orvane::inline TimeDomain {

enum class ETimeUpdateState { None, Success, Failed, NoInternet };

/// Follows the last date that came from the network, moved on by play time; without one, the device clock as far as it
/// runs forward from the last time seen.
class TimeSystem final : public ITime, public Trackable {
public:
    using Dependencies = Needs<ITimeSystemConfig*, Engine&>;
    TimeSystem(const ITimeSystemConfig* timeSystemConfig, Engine& engine);

    /// The outcome of each refresh.
    Signal<ETimeUpdateState>& OnTimeUpdate() { return _onTimeUpdate; }
    bool IsBaseTimeValid() const override;
    DateTime BaseNow() const override;
    void Observe() override;
    std::optional<std::pair<DateTime, DateTime>> LastSeen() const override { return _lastSeen; }
    void RestoreLastSeen(DateTime device, DateTime base) override;
    bool IsSettled() const override { return !_isAwaitingAnswer; }
    void StopAwaitingAnswer() override;
    std::optional<DateTime> RemoteDateTime() const override { return _minDataTime; }
    void RegisterTimeUpdateApi(IDateTimeApi& item) override;
    void OverrideMinDate(DateTime minDate) override;
    void MentionTime(std::string_view id, std::shared_ptr<ITimeData> data) override;
    TimeSpan TimeOffset(std::string_view key) override;
    bool AddNewTime(std::string_view key, std::shared_ptr<ITimeData> data) override;
    bool UpdateTime(std::string_view key, TimeSpan offset) override;
    bool HasKey(std::string_view key) const override { return _startTimeTable.contains(key); }
    void UpdateBaseTime(bool isForce, int retryCount) override;
    void ClearRemoteDate() override;

private:
    static constexpr int DEFAULT_THRESHOLD_SECONDS = -30;
    /// A request unanswered for longer is taken as lost, so that a source that never answers cannot stop the polls.
    static constexpr double LONGEST_ANSWER_SECONDS = 10.0;
    /// The pauses after a poll whose every attempt failed.
    static constexpr double FIRST_POLL_PAUSE_SECONDS = 5.0;
    static constexpr double LONGEST_POLL_PAUSE_SECONDS = 300.0;

    DateTime ObservedNow();
    void NoteIfStanding(const std::shared_ptr<ITimeData>& data);
    /// Seconds on the frame loop's unscaled time, which no setting of the device's clock moves.
    double SteadyNow() const;
    void Ask();
    void UpdateBaseTimeDone(bool isSuccess, DateTime utc);
    void AppyNewOnlineDate(DateTime utc);

    Engine& _engine;
    const int _remoteAndStaticThreshold;
    TextMap<std::shared_ptr<ITimeData>> _startTimeTable;
    std::vector<IDateTimeApi*> _apiList;
    std::optional<DateTime> _minDataTime;
    bool _isCheckingTime = false;
    int _retryCount = 0;
    std::size_t _apiIndex = 0;
    /// Counts the requests made, so that the answer to one taken as lost is not taken for a later one's.
    int _askNumber = 0;
    double _askedAt = 0.0;
    BackOff _pollPauses{FIRST_POLL_PAUSE_SECONDS, LONGEST_POLL_PAUSE_SECONDS};
    DateTime _lastValidOnlineDate;
    /// The device clock and the base time when last observed.
    std::optional<std::pair<DateTime, DateTime>> _lastSeen;
    /// The remote date was forgotten, or an earlier run's pair handed back, and an answer is awaited.
    bool _isAwaitingAnswer = false;
    /// The deadlines set while the base time stood for an answer.
    std::vector<std::shared_ptr<ITimeData>> _setWhileStanding;
    Signal<ETimeUpdateState> _onTimeUpdate;
};

} // namespace Orvane::inline TimeDomain
