/*
 * Declares a listener without public methods beyond its constructor: the level event starts and
 * stops it, and the update task drives it.
 */
#pragma once

#include "framework/core/event/i_event.h"
#include "framework/core/injection/needs.h"
#include "framework/core/storage/i_storage.h"
#include "framework/core/task/i_update_task.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "game/pellory.h"

namespace Orvane {
class Engine;
}

namespace Pellory {

class IGameplayService;

/// Reports each milestone of the time played in a festival's restaurant, once.
class FestivalSpentTimeAnalytic final : public Trackable {
public:
    using Dependencies = Needs<IEvent&, IGameplayService&, IUpdateTask&, IStorage&, IAnalytic&, Engine&>;

    FestivalSpentTimeAnalytic(IEvent& event, IGameplayService& gameplayService, IUpdateTask& updateTask,
                              IStorage& storage, IAnalytic& analytic, Engine& engine);

private:
    void OnLoadLevelDone();
    void SetCounting(bool isCounting);
    void CountFrame();

    IGameplayService& _gameplayService;
    IUpdateTask& _updateTask;
    IStorage& _storage;
    IAnalytic& _analytic;
    Engine& _engine;
    // Seconds since the last write to storage. It is kept in memory only, and a pause in counting
    // does not reset it.
    float _timeSpent = 0;
    // Mirrors whether CountFrame is registered, so change it only through SetCounting.
    bool _isCounting = false;
};

} // namespace Pellory
