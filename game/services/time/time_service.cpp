#include "game/services/time/time_service.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "game/data/common/event_extension.h"
#include "game/data/common/utility.h"
#include "game/data/config/game_settings.h"
#include "game/data/models/time_data_model.h"
#include "game/services/time/time_sources.h"

namespace Pellory {
namespace {

constexpr int FETCHING_TIME_RETRY_COUNT = 5;
/// No timer is set for this long. One that would run longer locks its chest or its hero away for good.
constexpr TimeSpan LONGEST_TIMER = TimeSpan::FromDays(365);
/// Any pair of clocks seen together measures the next time away as well as the newest; kept this often, a device clock
/// set while the game runs is in the next save.
constexpr float KEEP_LAST_SEEN_SECONDS = 1.0f;

} // namespace

TimeService::TimeService(Engine& engine, ITime& time, IStorage& storage, IEvent& event, ITaskRunner& taskRunner,
                         IAuthenticationService& authenticationService, IBackend& backend, IHttpClient& http,
                         const GameSettings& settings)
    : _engine(engine), _time(time) {
    storage.LoadingModelAsync<TimeDataModel>(TimeDataModel::FILE_NAME, false, {this, &TimeService::OnModelLoaded});
    ListenToEvent<EEventType::OnApplicationStateChange>(event, {this, &TimeService::OnApplicationStateChange});
    // The backend's clock answers only a player who is logged in: at a start, it is asked as soon as one is.
    ListenToEvent<EEventType::OnUserAuthenticate>(event, {this, &TimeService::ForceUpdateRemoteTime});
    // Straight from the engine, so as to come before the save that losing focus or quitting makes.
    engine.FocusChanged.Add({this, [this](bool hasFocus) {
                                 if (!hasFocus) {
                                     MarkLastSeen();
                                 }
                             }});
    engine.Quitting.Add({this, &TimeService::MarkLastSeen});

    const TimeSourceSettings& addresses = settings.timeSources;
    _sources.push_back(std::make_unique<BackendTimeSource>(backend, authenticationService));
    _sources.push_back(std::make_unique<IsoTimeSource>(http, engine.Clock(), addresses.iso));
    _sources.push_back(std::make_unique<ClockTimeSource>(http, engine.Clock(), addresses.clock));
    _sources.push_back(std::make_unique<UnixTimeApi>(http, engine.Clock(), addresses.unixTime));
    _sources.push_back(std::make_unique<ZoneTimeSource>(http, engine.Clock(), addresses.zone));
    for (const auto& source : _sources) {
        time.RegisterTimeUpdateApi(*source);
    }
    time.OnSettled().Add({this, [this] {
                              for (const Action<>& then : std::exchange(_whenSettled, {})) {
                                  then();
                              }
                          }});
    taskRunner.StartCoroutineTask(KeepRoutine());
}

bool TimeService::IsTimeValid() const {
    return _time.IsBaseTimeValid();
}

bool TimeService::HasRemoteTime() const {
    return _time.RemoteDateTime().has_value();
}

DateTime TimeService::DefaultIdleCoin() const {
    return Model().IdleCoinTime();
}

DateTime TimeService::UtcNow() const {
    return _time.BaseNow();
}

bool TimeService::IsSettled() const {
    return _time.IsSettled();
}

void TimeService::WhenSettled(Action<> then) {
    if (IsSettled()) {
        then();
    } else {
        _whenSettled.push_back(std::move(then));
    }
}

DateTime TimeService::FestivalIdleCoin() const {
    return Model().FestivalIdleDate();
}

TimeSpan TimeService::RemainTime(std::string_view key) {
    if (key.empty()) {
        return TimeSpan();
    }
    TimeDataModel& model = Model();
    const int index = model.FindItem(key);
    const DateTime end = index >= 0 ? model.Items()[index].EndDate() : DateTime();
    const TimeSpan remaining = _time.TimeOffset(key);
    // A deadline that a later clock had set is pulled in on reading; unsaved, the next start would pull it in afresh.
    if (index >= 0 && model.Items()[index].EndDate() != end) {
        model.SetAsChange();
    }
    return remaining;
}

TimeSpan TimeService::RemainTimeUpTo(std::string_view key, TimeSpan longest) {
    const TimeSpan remaining = RemainTime(key);
    if (remaining <= longest || !_time.UpdateTime(key, longest)) {
        return remaining;
    }
    Log::Info("The timer {} had {} left of at most {}; it is pulled in", key, Utility::CustomTimerFormat(remaining),
              Utility::CustomTimerFormat(longest));
    Model().SetAsChange();
    return _time.TimeOffset(key);
}

bool TimeService::StartTime(std::string_view key, TimeSpan offset) {
    TimeDataModel& model = Model();
    const auto record = std::make_shared<DefaultTimeData>(ObservedNow() + offset, offset);
    if (!_time.AddNewTime(key, record)) {
        return false;
    }
    model.AddItem(key, record);
    return true;
}

void TimeService::RefreshTime(std::string_view key, TimeSpan offset) {
    UpdateTime(key, std::max(RemainTime(key), TimeSpan()) + offset);
}

bool TimeService::HasKey(std::string_view key) const {
    return _time.HasKey(key);
}

void TimeService::UpdateIdelCoin(DateTime newDate) {
    Model().SetIdleCoinTime(newDate);
    ObservedNow();
}

void TimeService::UpdateTime(std::string_view key, TimeSpan offset) {
    if (key.empty() || StartTime(key, offset)) {
        return;
    }
    _time.UpdateTime(key, offset);
    Model().SetAsChange();
    KeepLastSeen();
}

bool TimeService::EndTime(std::string_view key) {
    if (!_time.UpdateTime(key, TimeSpan())) {
        return false;
    }
    Model().SetAsChange();
    return true;
}

void TimeService::ForceUpdateRemoteTime() {
    _time.UpdateBaseTime(true, FETCHING_TIME_RETRY_COUNT);
}

void TimeService::UpdateFestivalIdelCoin(DateTime value) {
    Model().SetFestivalIdleDate(value);
}

void TimeService::OnModelLoaded(TimeDataModel& model) {
    _dataModel = &model;
    model.SetMinDate(std::max(model.MinDate(), _engine.Clock().UtcNow()));
    // The time away is measured from the last time seen, as a change of clock is while running.
    if (const auto lastSeen = model.LastSeen()) {
        _time.RestoreLastSeen(lastSeen->first, lastSeen->second);
    }
    for (const TimeDataItem& item : model.Items()) {
        if (!item.Id().empty() && !_time.HasKey(item.Id())) {
            _time.MentionTime(item.Id(), item.Data());
            if (item.EndDate() - UtcNow() > LONGEST_TIMER) {
                Log::Warning("The saved timer {} cannot run until {}; ending it", item.Id(), item.EndDate().ToIso());
                EndTime(item.Id());
            }
        }
    }
}

void TimeService::OnApplicationStateChange(bool isFocused) {
    if (isFocused) {
        // The time away is confirmed by a source, if one answers soon.
        _time.ClearRemoteDate();
        // A poll that is due is brought forward; one that rests after failing stays so, or each return would ask.
        _time.UpdateBaseTime(false, FETCHING_TIME_RETRY_COUNT);
    }
}

Routine TimeService::KeepRoutine() {
    while (true) {
        co_await WaitForRealSeconds(KEEP_LAST_SEEN_SECONDS);
        KeepLastSeen();
    }
}

DateTime TimeService::ObservedNow() {
    KeepLastSeen();
    return _time.BaseNow();
}

void TimeService::KeepLastSeen() {
    const auto lastSeen = _time.LastSeen();
    if (_dataModel && lastSeen) {
        _dataModel->SetLastSeen(lastSeen->first, lastSeen->second);
    }
}

void TimeService::MarkLastSeen() {
    if (_dataModel) {
        KeepLastSeen();
        _dataModel->MarkLastSeen();
    }
}

TimeDataModel& TimeService::Model() const {
    if (!_dataModel) {
        throw std::logic_error("The timers are used before they have been loaded");
    }
    return *_dataModel;
}

} // namespace Pellory
