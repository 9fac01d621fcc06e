#include "framework/core/time/time_system.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/scene/engine.h"

namespace Orvane::inline TimeDomain {

TimeSystem::TimeSystem(const ITimeSystemConfig* timeSystemConfig, Engine& engine)
    : _engine(engine),
      _remoteAndStaticThreshold(timeSystemConfig ? timeSystemConfig->RemoteAndStaticTimeThreshold()
                                                 : DEFAULT_THRESHOLD_SECONDS) {}

bool TimeSystem::IsBaseTimeValid() const {
    return _minDataTime && (*_minDataTime - _engine.Clock().UtcNow()).TotalSeconds() > _remoteAndStaticThreshold;
}

DateTime TimeSystem::BaseNow() const {
    if (_minDataTime) {
        return *_minDataTime;
    }
    const DateTime device = _engine.Clock().UtcNow();
    if (!_lastSeen) {
        return device;
    }
    const auto& [lastDevice, lastBase] = *_lastSeen;
    // A clock set back is no time spent, and one set forward while the answer is awaited may be a clock set wrong.
    if (_isAwaitingAnswer || device <= lastDevice) {
        return lastBase;
    }
    return lastBase + (device - lastDevice);
}

void TimeSystem::Observe() {
    ObservedNow();
}

DateTime TimeSystem::ObservedNow() {
    const DateTime base = BaseNow();
    if (!_isAwaitingAnswer) {
        _lastSeen.emplace(_engine.Clock().UtcNow(), base);
    }
    return base;
}

void TimeSystem::ClearRemoteDate() {
    _minDataTime.reset();
    _isAwaitingAnswer = _lastSeen.has_value();
}

void TimeSystem::RestoreLastSeen(DateTime device, DateTime base) {
    _lastSeen.emplace(device, base);
    _isAwaitingAnswer = !_minDataTime && _engine.IsNetworkReachable();
}

void TimeSystem::StopAwaitingAnswer() {
    if (!std::exchange(_isAwaitingAnswer, false)) {
        return;
    }
    // A deadline set while the clock stood keeps its length as the clock moves on to what it has learnt.
    const TimeSpan jump = BaseNow() - _lastSeen->second;
    for (const std::shared_ptr<ITimeData>& data : std::exchange(_setWhileStanding, {})) {
        data->SetEndDate(data->EndDate() + jump);
    }
    ObservedNow();
}

void TimeSystem::NoteIfStanding(const std::shared_ptr<ITimeData>& data) {
    if (_isAwaitingAnswer && std::ranges::find(_setWhileStanding, data) == _setWhileStanding.end()) {
        _setWhileStanding.push_back(data);
    }
}

void TimeSystem::RegisterTimeUpdateApi(IDateTimeApi& item) {
    _apiList.push_back(&item);
}

void TimeSystem::OverrideMinDate(DateTime minDate) {
    if (_minDataTime && minDate > *_minDataTime) {
        _minDataTime = minDate;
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
    const DateTime now = ObservedNow();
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
    found->second->SetDeadline(ObservedNow() + offset, offset);
    NoteIfStanding(found->second);
    return true;
}

void TimeSystem::UpdateBaseTime(bool isForce, int retryCount) {
    const double now = SteadyNow();
    if (_isCheckingTime) {
        if (now - _askedAt <= LONGEST_ANSWER_SECONDS) {
            if (isForce) {
                _retryCount = retryCount;
            }
            return;
        }
        // The request is taken as lost, and the poll as failed: the next poll asks the next source.
        _isCheckingTime = false;
        _apiIndex = (_apiIndex + 1) % _apiList.size();
        _pollPauses.Failed(now);
    }
    _retryCount = retryCount;
    if (!_engine.IsNetworkReachable()) {
        StopAwaitingAnswer();
        _onTimeUpdate(ETimeUpdateState::NoInternet);
        return;
    }
    if (!isForce && !_pollPauses.IsDue(now)) {
        // Every source failed a moment ago and none is asked before the pause is over: the clock need not stand.
        StopAwaitingAnswer();
        return;
    }
    if (_apiList.empty()) {
        throw std::logic_error("No time source has been registered");
    }
    Ask();
}

double TimeSystem::SteadyNow() const {
    return _engine.Time().unscaledElapsed;
}

void TimeSystem::Ask() {
    _isCheckingTime = true;
    _askedAt = SteadyNow();
    const int askNumber = ++_askNumber;
    // A late answer to a request taken as lost is dropped: the time it carries is old by an unknown delay.
    _apiList[_apiIndex]->GetDateTime({this, [this, askNumber](bool isSuccess, DateTime utc) {
                                          if (askNumber == _askNumber && _isCheckingTime) {
                                              UpdateBaseTimeDone(isSuccess, utc);
                                          }
                                      }});
}

void TimeSystem::UpdateBaseTimeDone(bool isSuccess, DateTime utc) {
    _apiIndex = (_apiIndex + 1) % _apiList.size();
    _isCheckingTime = false;
    if (isSuccess) {
        AppyNewOnlineDate(utc);
        StopAwaitingAnswer();
        _retryCount = 0;
        _pollPauses.Succeeded();
        _onTimeUpdate(ETimeUpdateState::Success);
    } else if (--_retryCount > 0) {
        UpdateBaseTime(true, _retryCount);
    } else {
        _pollPauses.Failed(SteadyNow());
        StopAwaitingAnswer();
        _onTimeUpdate(ETimeUpdateState::Failed);
    }
}

void TimeSystem::AppyNewOnlineDate(DateTime utc) {
    if (utc > _lastValidOnlineDate) {
        _lastValidOnlineDate = utc;
        _minDataTime = utc;
    }
}

} // namespace Orvane::inline TimeDomain
