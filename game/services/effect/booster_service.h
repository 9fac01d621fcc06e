#pragma once

#include <vector>

#include "framework/core/event/i_event.h"
#include "framework/core/injection/needs.h"
#include "framework/core/resource/i_content_database.h"
#include "framework/core/task/i_task_runner.h"
#include "game/services/abstraction/i_booster_service.h"

namespace Pellory {

class IRemoteService;

/// Starts and ends the boosters; their effects are applied by whoever they concern. Nothing of them is saved.
class BoosterService final : public IBoosterService, public Trackable {
public:
    using Dependencies = Needs<IEvent&, IContentDatabase&, ITaskRunner&, IRemoteService&>;

    BoosterService(IEvent& eventSystem, IContentDatabase& contentDatabase, ITaskRunner& taskRunner,
                   IRemoteService& remoteService);
    void Initialization();

    const IBooster* CurrentBooster() const override { return _currentBooster; }
    void ActiveTimeBaseBooster(EBoosterEffectType effectType, bool isDoubled) override;
    float BoosterSeconds(EBoosterEffectType effectType) const override;
    const ISpeedBooster* GetWorkerSpeedBooster() const override;
    const IProfitMultiBooster* GetProfitMultiBooster() const override;

private:
    /// The last of that kind in the table; null when there is none.
    const IBooster* Find(EBoosterEffectType effectType) const;
    float Seconds(const IBooster& booster) const;
    Routine RunBooster(const IBooster& booster, bool isDoubled);

    IEvent& _event;
    IContentDatabase& _contentDatabase;
    ITaskRunner& _taskRunner;
    IRemoteService& _remoteService;
    std::vector<const IBooster*> _timeBaseBoosters;
    const IBooster* _currentBooster = nullptr;
    /// Tells two runs apart even when they are of the same booster.
    int _latestRun = 0;
};

} // namespace Pellory
