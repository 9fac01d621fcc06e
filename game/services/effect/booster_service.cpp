/*
 * Runs timed boosters as coroutines, one of them current at a time. Activation looks the effect up
 * in the table and starts RunBooster, which sets the current booster, announces it, waits and
 * announces the end. A later start takes over as current while the earlier run goes on waiting.
 */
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
        // The pointers are borrowed; the table keeps ownership. Without a table the list stays
        // empty and activating a booster does nothing.
        for (const std::unique_ptr<IBooster>& booster : table->Items()) {
            _timeBaseBoosters.push_back(booster.get());
        }
    }
}

void BoosterService::ActiveTimeBaseBooster(EBoosterEffectType effectType, bool isDoubled) {
    if (const IBooster* booster = Find(effectType)) {
        _taskRunner.StartCoroutineTask(RunBooster(*booster, isDoubled));
    }
}

float BoosterService::BoosterSeconds(EBoosterEffectType effectType) const {
    const IBooster* booster = Find(effectType);
    return booster ? Seconds(*booster) : 0.0f;
}

const IBooster* BoosterService::Find(EBoosterEffectType effectType) const {
    const auto last =
        std::ranges::find(_timeBaseBoosters.rbegin(), _timeBaseBoosters.rend(), effectType, &IBooster::EffectType);
    return last != _timeBaseBoosters.rend() ? *last : nullptr;
}

float BoosterService::Seconds(const IBooster& booster) const {
    return _remoteService.GetFloatValue(booster.BoosterTimeRemoteKey());
}

const ISpeedBooster* BoosterService::GetWorkerSpeedBooster() const {
    // Gives null both when no booster is running and when the current one is of another kind.
    return dynamic_cast<const ISpeedBooster*>(_currentBooster);
}

const IProfitMultiBooster* BoosterService::GetProfitMultiBooster() const {
    return dynamic_cast<const IProfitMultiBooster*>(_currentBooster);
}

// The booster is held by reference across the wait, so its table entry must outlive the run.
Routine BoosterService::RunBooster(const IBooster& booster, bool isDoubled) {
    // If run 2 starts while run 1 waits, run 1 wakes to find 1 != 2 and leaves the current booster
    // alone.
    const int run = ++_latestRun;
    const float seconds = Seconds(booster) * (isDoubled ? 2.0f : 1.0f);
    _currentBooster = &booster;
    BroadcastEvent<EEventType::OnBoosterStart>(_event, booster, seconds);

    co_await WaitForSeconds(seconds);

    // Cleared before the news goes out, because listeners work out their speed from the current booster.
    if (run == _latestRun) {
        _currentBooster = nullptr;
    }
    // Sent by each run, even one that has been replaced, so an end does not mean that no booster
    // is current.
    BroadcastEvent<EEventType::OnBoosterEnd>(_event, booster);
}

} // namespace Pellory
