/*
 * Adds up the time played in the festival and sends an analytic event at each milestone. A
 * finished level load switches the counting on or off by gameplay type, and while it is on,
 * CountFrame runs as an update task. The total and the index of the next milestone live in
 * storage, so they carry over from one visit or start of the game to the next.
 */
#include "game/services/festival/festival_spent_time_analytic.h"

#include <array>
#include <utility>

#include "engine/scene/engine.h"
#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/common/event_extension.h"
#include "game/data/keys/analytic_keys.h"
#include "game/data/keys/storage_keys.h"
#include "game/services/abstraction/i_gameplay_service.h"

namespace Pellory {
namespace {

constexpr float TIMER_INTERVAL = 5.0f;
// Has to stay in rising order, because storage keeps only the index of the next entry. Inserting
// an entry would shift the meaning of indices already saved.
constexpr std::array MILESTONE_MINUTES{5, 10, 15, 30, 45, 60, 120, 240, 360, 480, 600, 720, 1080, 1440, 2160, 2880};

} // namespace

FestivalSpentTimeAnalytic::FestivalSpentTimeAnalytic(IEvent& event, IGameplayService& gameplayService,
                                                     IUpdateTask& updateTask, IStorage& storage, IAnalytic& analytic,
                                                     Engine& engine)
    : _gameplayService(gameplayService),
      _updateTask(updateTask),
      _storage(storage),
      _analytic(analytic),
      _engine(engine) {
    ListenToEvent<EEventType::OnLoadLevelDone>(event, {this, &FestivalSpentTimeAnalytic::OnLoadLevelDone});
}

void FestivalSpentTimeAnalytic::OnLoadLevelDone() {
    SetCounting(_gameplayService.CurrentGameplayType() == EGamplayType::Festival);
}

void FestivalSpentTimeAnalytic::SetCounting(bool isCounting) {
    // Loading two festival levels in a row must not register the task twice, so only a real change
    // goes on.
    if (std::exchange(_isCounting, isCounting) == isCounting) {
        return;
    }
    if (isCounting) {
        _updateTask.RegisterUpdateTask({this, &FestivalSpentTimeAnalytic::CountFrame});
    } else {
        _updateTask.UnRegisterUpdateTask({this, &FestivalSpentTimeAnalytic::CountFrame});
    }
}

void FestivalSpentTimeAnalytic::CountFrame() {
    using namespace StorageKeys::FestivalAnalytics;
    using AnalyticKeys::Festival::FESTIVAL_TIME_SPENT;

    _timeSpent += _engine.Time().delta;
    // Storage is touched once per interval and not on each frame.
    if (_timeSpent < TIMER_INTERVAL) {
        return;
    }
    _timeSpent = 0;
    const float total = _storage.GetValue(TIME_SPENT_IN_FESTIVAL, 0.0f) + TIMER_INTERVAL;
    _storage.SetValue(TIME_SPENT_IN_FESTIVAL, total);

    const int next = _storage.GetValue(LAST_TIME_CHUNK_USED, 0);
    // Past the last milestone there is nothing left to report, so the task removes itself. A later
    // festival load starts it again, and it stops here after one interval unless the index was
    // reset.
    if (next < 0 || next >= std::ssize(MILESTONE_MINUTES)) {
        // Minutes become seconds here: the first milestone is 5 * 60 = 300, reached after 60
        // intervals of 5 seconds. At most one milestone is reported per interval.
        SetCounting(false);
    } else if (const int milestone = MILESTONE_MINUTES[next] * 60; total >= static_cast<float>(milestone)) {
        AnalyticExtension::CustomEvent(_analytic, FESTIVAL_TIME_SPENT, FESTIVAL_TIME_SPENT, milestone);
        _storage.SetValue(LAST_TIME_CHUNK_USED, next + 1);
    }
}

} // namespace Pellory
