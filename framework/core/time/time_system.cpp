#include "framework/core/time/time_system.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace Orvane::inline TimeDomain {

TimeSystem::TimeSystem(const ITimeSystemConfig* timeSystemConfig, Engine& engine, IUpdateTask& updateTask)
    : _engine(engine),
      _remoteAndStaticThreshold(timeSystemConfig ? timeSystemConfig->RemoteAndStaticTimeThreshold()
                                                 : DEFAULT_THRESHOLD_SECONDS),
      _wordDate(engine.Clock().UtcNow()),
      _wordAt(engine.SteadyNow()),
      _nextPollAt(SteadyNow() + POLL_INTERVAL_SECONDS) {
    updateTask.RegisterUpdateTask({this, &TimeSystem::Update});
}

bool TimeSystem::IsBaseTimeValid() const {
    return _isRemote && (BaseNow() - _engine.Clock().UtcNow()).TotalSeconds() > _remoteAndStaticThreshold;
}

DateTime TimeSystem::BaseNow() const {
    if (_closedSince) {
        return _closedSince->second;
    }
    return _wordDate + (_engine.SteadyNow() - _wordAt);
}

std::optional<std::pair<DateTime, DateTime>> TimeSystem::LastSeen() const {
    // While the base time stands, the pair of the earlier run still tells the next start more.
    return _closedSince ? std::nullopt : std::optional(std::pair(_engine.Clock().UtcNow(), BaseNow()));
}

std::optional<DateTime> TimeSystem::RemoteDateTime() const {
    return _isRemote ? std::optional(BaseNow()) : std::nullopt;
}

void TimeSystem::RestoreLastSeen(DateTime device, DateTime base) {
    if (_isRemote) {
        return;
    }
    _closedSince.emplace(device, base);
    if (_engine.IsNetworkReachable()) {
        BeginWait();
    } else {
        EndWait();
    }
}

void TimeSystem::ClearRemoteDate() {
    _isRemote = false;
    if (_engine.IsNetworkReachable()) {
        BeginWait();
    }
}

void TimeSystem::TakeWord(DateTime base) {
    _wordDate = base;
    _wordAt = _engine.SteadyNow();
}

void TimeSystem::BeginWait() {
    _isAwaitingAnswer = true;
}

void TimeSystem::EndWait() {
    if (_closedSince) {
        const auto [device, base] = *std::exchange(_closedSince, std::nullopt);
        if (!_isRemote) {
            // A device clock set back while closed is no time spent.
            TakeWord(base + std::max(_engine.Clock().UtcNow() - device, TimeSpan()));
        }
        // A deadline set while the clock stood keeps its length as the clock moves on to what it has learnt.
        const TimeSpan jump = BaseNow() - base;
        for (const std::shared_ptr<ITimeData>& data : std::exchange(_setWhileStanding, {})) {
            data->SetEndDate(data->EndDate() + jump);
        }
    }
    if (std::exchange(_isAwaitingAnswer, false)) {
        _onSettled();
    }
}

void TimeSystem::NoteIfStanding(const std::shared_ptr<ITimeData>& data) {
    if (_closedSince && std::ranges::find(_setWhileStanding, data) == _setWhileStanding.end()) {
        _setWhileStanding.push_back(data);
    }
}

void TimeSystem::RegisterTimeUpdateApi(IDateTimeApi& item) {
    _apiList.push_back(&item);
}

void TimeSystem::OverrideMinDate(DateTime minDate) {
    if (_isRemote && minDate > BaseNow()) {
        TakeWord(minDate);
    }
}

void TimeSystem::MentionTime(std::string_view id, std::shared_ptr<ITimeData> data) {
    // A saved deadline belongs to the clock it was saved by, and does not move with this one.
    if (!id.empty() && !_startTimeTable.try_emplace(std::string(id), std::move(data)).second) {
        throw std::invalid_argument(fmt::format("The deadline \"{}\" already exists", id));
    }
}

TimeSpan TimeSystem::TimeOffset(std::string_view key) {
    const auto found = _startTimeTable.find(key);
    if (found == _startTimeTable.end()) {
        return TimeSpan::FromSeconds(-1);
    }
    ITimeData& data = *found->second;
    const DateTime now = BaseNow();
    const std::optional<TimeSpan> length = data.Length();
    if (length && data.EndDate() - now > *length) {
        // The deadline was set by a later clock than this one. Counting down from its length from now on keeps it
        // from standing still, or running for hours past its cap, until this clock catches up.
        data.SetDeadline(now + *length, *length);
    }
    return data.EndDate() - now;
}

bool TimeSystem::AddNewTime(std::string_view key, std::shared_ptr<ITimeData> data) {
    const auto [added, isNew] = _startTimeTable.try_emplace(std::string(key), std::move(data));
    if (isNew) {
        NoteIfStanding(added->second);
    }
    return isNew;
}

bool TimeSystem::UpdateTime(std::string_view key, TimeSpan offset) {
    const auto found = _startTimeTable.find(key);
    if (found == _startTimeTable.end()) {
        return false;
    }
    found->second->SetDeadline(BaseNow() + offset, offset);
    NoteIfStanding(found->second);
    return true;
}

void TimeSystem::Update() {
    const double now = SteadyNow();
    if (_isCheckingTime && now - _askedAt > LONGEST_ANSWER_SECONDS) {
        LoseRequest();
    }
    if (!_engine.IsNetworkReachable()) {
        // Out of the network's reach, the device's clock is all there is.
        EndWait();
    } else if (!_isCheckingTime && !_apiList.empty() && IsPollDue(now)) {
        UpdateBaseTime(false, static_cast<int>(_apiList.size()));
    }
}

bool TimeSystem::IsPollDue(double now) const {
    return now >= _nextPollAt && _pollPauses.IsDue(now);
}

void TimeSystem::UpdateBaseTime(bool isForce, int retryCount) {
    if (_isCheckingTime) {
        if (isForce) {
            _retryCount = retryCount;
        }
        return;
    }
    _retryCount = retryCount;
    if (!_engine.IsNetworkReachable()) {
        EndWait();
        _onTimeUpdate(ETimeUpdateState::NoInternet);
        return;
    }
    if (!isForce && !_pollPauses.IsDue(SteadyNow())) {
        // Every source failed a moment ago and none is asked before the pause is over: the clock need not wait.
        EndWait();
        return;
    }
    if (_apiList.empty()) {
        throw std::logic_error("No time source has been registered");
    }
    _askedAt = SteadyNow();
    _nextPollAt = _askedAt + POLL_INTERVAL_SECONDS;
    Ask();
}

double TimeSystem::SteadyNow() const {
    return _engine.SteadyNow().TotalSeconds();
}

void TimeSystem::Ask() {
    _isCheckingTime = true;
    const int askNumber = ++_askNumber;
    // A late answer to a request taken as lost is dropped: the time it carries is old by an unknown delay.
    _apiList[_apiIndex]->GetDateTime({this, [this, askNumber](bool isSuccess, DateTime utc) {
                                          if (askNumber != _askNumber || !_isCheckingTime) {
                                              return;
                                          }
                                          if (SteadyNow() - _askedAt > LONGEST_ANSWER_SECONDS) {
                                              LoseRequest();
                                          } else {
                                              UpdateBaseTimeDone(isSuccess, utc);
                                          }
                                      }});
}

void TimeSystem::LoseRequest() {
    Log::Info("The time source gave no answer in {:.0f} s; the game clock goes on without it", LONGEST_ANSWER_SECONDS);
    _isCheckingTime = false;
    _apiIndex = (_apiIndex + 1) % _apiList.size();
    _pollPauses.Failed(SteadyNow());
    EndWait();
    _onTimeUpdate(ETimeUpdateState::Failed);
}

void TimeSystem::UpdateBaseTimeDone(bool isSuccess, DateTime utc) {
    _apiIndex = (_apiIndex + 1) % _apiList.size();
    _isCheckingTime = false;
    if (isSuccess) {
        AppyNewOnlineDate(utc);
        _retryCount = 0;
        _pollPauses.Succeeded();
        EndWait();
        _onTimeUpdate(ETimeUpdateState::Success);
    } else if (--_retryCount > 0) {
        // The next source, within the same poll and its bound.
        Ask();
    } else {
        _pollPauses.Failed(SteadyNow());
        EndWait();
        _onTimeUpdate(ETimeUpdateState::Failed);
    }
}

void TimeSystem::AppyNewOnlineDate(DateTime utc) {
    if (utc > _lastValidOnlineDate) {
        _lastValidOnlineDate = utc;
        _isRemote = true;
        TakeWord(utc);
    }
}

} // namespace Orvane::inline TimeDomain
