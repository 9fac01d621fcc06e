#include "game/services/effect/booster_service.h"

#include <algorithm>

#include "framework/core/resource/data_collection.h"
#include "game/data/common/event_extension.h"
#include "game/data/config/booster_data.h"
#include "game/data/keys/asset_keys.h"
#include "game/services/abstraction/i_remote_service.h"

namespace Pellory {

BoosterService::BoosterService(IEvent& eventSystem, IContentDatabase& contentDatabase, ITaskRunner& taskRunner,
                               IRemoteService& remoteService)
    : _event(eventSystem), _contentDatabase(contentDatabase), _taskRunner(taskRunner), _remoteService(remoteService) {}

void BoosterService::Initialization() {
    if (const auto* table = _contentDatabase.GetContent<DataCollection<IBooster>>(AssetKeys::TimeBaseBoostersKey)) {
        for (const std::unique_ptr<IBooster>& booster : table->Items()) {
            _timeBaseBoosters.push_back(booster.get());
        }
    }
}

void BoosterService::ActiveTimeBaseBooster(EBoosterEffectType effectType, bool isDoubled) {
    const auto last =
        std::ranges::find(_timeBaseBoosters.rbegin(), _timeBaseBoosters.rend(), effectType, &IBooster::EffectType);
    if (last != _timeBaseBoosters.rend()) {
        _taskRunner.StartCoroutineTask(RunBooster(**last, isDoubled));
    }
}

const ISpeedBooster* BoosterService::GetWorkerSpeedBooster() const {
    return dynamic_cast<const ISpeedBooster*>(_currentBooster);
}

const IProfitMultiBooster* BoosterService::GetProfitMultiBooster() const {
    return dynamic_cast<const IProfitMultiBooster*>(_currentBooster);
}

Routine BoosterService::RunBooster(const IBooster& booster, bool isDoubled) {
    const int run = ++_latestRun;
    const float seconds = _remoteService.GetFloatValue(booster.BoosterTimeRemoteKey()) * (isDoubled ? 2.0f : 1.0f);
    _currentBooster = &booster;
    BroadcastEvent<EEventType::OnBoosterStart>(_event, booster, seconds);

    co_await WaitForSeconds(seconds);

    // Cleared before the news goes out, because listeners work out their speed from the current booster.
    if (run == _latestRun) {
        _currentBooster = nullptr;
    }
    BroadcastEvent<EEventType::OnBoosterEnd>(_event, booster);
}

} // namespace Pellory
