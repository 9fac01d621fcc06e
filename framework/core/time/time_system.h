#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/base/signal.h"
#include "engine/base/text.h"
#include "framework/core/injection/needs.h"
#include "framework/core/task/back_off.h"
#include "framework/core/task/i_update_task.h"
#include "framework/core/time/i_time.h"
#include "framework/core/time/i_time_system_config.h"

namespace Orvane {
class Engine;
} // namespace Orvane

namespace Orvane::inline TimeDomain {

enum class ETimeUpdateState { None, Success, Failed, NoInternet };

/// Follows the last word it had on the time, moved on by the engine's steady clock: a source's answer whenever one has
/// come; else, at a start, the device clock as far as it ran forward while the game was closed. Polls the sources every
/// `POLL_INTERVAL_SECONDS`, and decides alone whether its word is settled.
class TimeSystem final : public ITime, public Trackable {
public:
    /// A request unanswered for longer is taken as lost, its answer is dropped and the wait for it ends: one bound,
    /// counted from the first request of a poll.
    static constexpr double LONGEST_ANSWER_SECONDS = 15.0;
    /// Between two polls, and after a poll whose every attempt failed the first of the pauses that double.
    static constexpr double POLL_INTERVAL_SECONDS = 5.0;
    static constexpr double LONGEST_POLL_PAUSE_SECONDS = 300.0;

    using Dependencies = Needs<ITimeSystemConfig*, Engine&, IUpdateTask&>;
    TimeSystem(const ITimeSystemConfig* timeSystemConfig, Engine& engine, IUpdateTask& updateTask);

    /// The outcome of each refresh.
    Signal<ETimeUpdateState>& OnTimeUpdate() { return _onTimeUpdate; }
    bool IsBaseTimeValid() const override;
    DateTime BaseNow() const override;
    std::optional<std::pair<DateTime, DateTime>> LastSeen() const override;
    void RestoreLastSeen(DateTime device, DateTime base) override;
    bool IsSettled() const override { return !_isAwaitingAnswer; }
    Signal<>& OnSettled() override { return _onSettled; }
    std::optional<DateTime> RemoteDateTime() const override;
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

    double SteadyNow() const;
    /// From now on the base time moves on from `base`.
    void TakeWord(DateTime base);
    void BeginWait();
    /// Ends the wait for an answer: at a start, the device's word stands for the time that the game was closed.
    void EndWait();
    void NoteIfStanding(const std::shared_ptr<ITimeData>& data);
    void Update();
    bool IsPollDue(double now) const;
    void Ask();
    /// The poll under way is taken as failed.
    void LoseRequest();
    void UpdateBaseTimeDone(bool isSuccess, DateTime utc);
    void AppyNewOnlineDate(DateTime utc);

    Engine& _engine;
    const int _remoteAndStaticThreshold;
    TextMap<std::shared_ptr<ITimeData>> _startTimeTable;
    std::vector<IDateTimeApi*> _apiList;
    /// The base time's last word, and the steady clock's reading when it was had.
    DateTime _wordDate;
    TimeSpan _wordAt;
    /// The last word came from a source.
    bool _isRemote = false;
    /// The device clock and the base time that an earlier run last saw, while the base time stands at the start.
    std::optional<std::pair<DateTime, DateTime>> _closedSince;
    bool _isCheckingTime = false;
    int _retryCount = 0;
    std::size_t _apiIndex = 0;
    /// Counts the requests made, so that the answer to one taken as lost is not taken for a later one's.
    int _askNumber = 0;
    /// When the poll under way asked first.
    double _askedAt = 0.0;
    double _nextPollAt = POLL_INTERVAL_SECONDS;
    BackOff _pollPauses{POLL_INTERVAL_SECONDS, LONGEST_POLL_PAUSE_SECONDS};
    DateTime _lastValidOnlineDate;
    bool _isAwaitingAnswer = false;
    /// The deadlines set while the base time stood for an answer.
    std::vector<std::shared_ptr<ITimeData>> _setWhileStanding;
    Signal<ETimeUpdateState> _onTimeUpdate;
    Signal<> _onSettled;
};

} // namespace Orvane::inline TimeDomain
