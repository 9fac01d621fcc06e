/*
 * Decides whether a customer leaves a tip, lays it at a point of the restaurant and turns a
 * collected tip into a short coin burst. A check feeds the chance left by the last roll into the
 * next one, so failed rolls make a tip more likely until one succeeds. Tips come from a pool and
 * are kept by the id of their point; a tip reports that id when it is collected. Closing the level
 * returns the tips and forgets the points, so points must be registered again before new tips can
 * be laid.
 */
#include "game/services/restaurant/tip_service.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/log.h"
#include "game/data/common/event_extension.h"
#include "game/data/common/pool_extention.h"
#include "game/data/config/retaurant_configuration.h"
#include "game/data/keys/particle_keys.h"
#include "game/services/abstraction/i_decoration_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_restaurants_service.h"

namespace Pellory {
namespace {

constexpr std::string_view COIN_PARTICLE_POOLNAME = ParticleKeys::COIN_PARTICLE;
// How long a burst stays on the scene before it goes back to the pool.
constexpr float COIN_PARTICLE_SECONDS = 1.0f;
/// From this level number on the first customer always tips, which shows the player that tips exist.
constexpr int SUCCESS_LEVEL = 2;
constexpr int RANGE_MAX = 100;

// Limits first and then drops the fraction: 12.9 becomes 12, 130 becomes 100 and -5 becomes 0.
// Chances that pass through here cannot set off the negative check in `CanCreateTip`.
float WholePercent(float chance) {
    return std::trunc(std::clamp(chance, 0.0f, static_cast<float>(RANGE_MAX)));
}

} // namespace

TipService::TipService(IPool& pool, ILevelService& levelService, IRestaurantsService& restaurantService,
                       IEvent& eventSystem, IDecorationService& powerUpService, ITaskRunner& taskRunner, Engine& engine)
    : _pool(pool),
      _levelService(levelService),
      _restaurantService(restaurantService),
      _powerUpService(powerUpService),
      _taskRunner(taskRunner),
      _random(engine.Rng()) {
    ListenToEvent<EEventType::OnLevelClose>(eventSystem, {this, &TipService::OnLevelClose});
}

void TipService::CheckAndCreateTip(int pathId, int totalCustomerCount, float activeTipChance,
                                   float activeTipAmountFactor) {
    // Passing the last chance back in is what makes it grow. With a base of 5.5 the stored chance
    // goes 5.5, then 5 + 5.5 = 10.5, then 10 + 5.5 = 15.5, as the fraction is lost at each step.
    if (CanCreateTip(totalCustomerCount, WholePercent(_lastChance), WholePercent(activeTipChance))) {
        CreateTip(pathId, activeTipAmountFactor);
    }
}

bool TipService::CanCreateTip(int totalCustomerCount, float passiveTipChance, float activeTipChance) {
    const RetaurantConfiguration* configuration = _levelService.CurrentLevelConfigurationData();
    // Leaves before the arguments are looked at and before the chance changes, so a level without
    // tips does not build one up.
    if (!configuration || !configuration->HasTip()) {
        return false;
    }
    if (totalCustomerCount < 0 || passiveTipChance < 0.0f || activeTipChance < 0.0f) {
        throw std::invalid_argument("Invalid arguments. Arguments cannot be negative");
    }
    // The guaranteed tip skips the roll, so the stored chance is neither raised nor reset by it.
    if (totalCustomerCount == 1 && _levelService.IsLevelGreaterThanOrEqual(SUCCESS_LEVEL)) {
        return true;
    }
    // Stored before the roll so that a failed roll leaves the higher chance behind for the next
    // customer.
    _lastChance = configuration->TipChanceBase() + passiveTipChance;
    // The active chance helps this roll alone and is not carried over. With 15.5 stored and 10
    // active, 25.5 beats a draw of 25 but not one of 26. The strict comparison means that a total
    // of 0 cannot win against a draw of 0.
    const bool isDue = _lastChance + activeTipChance > static_cast<float>(_random.Range(0, RANGE_MAX));
    if (isDue) {
        _lastChance = 0.0f;
    }
    return isDue;
}

void TipService::CreateTip(int pathId, float activeTipAmountFactor) {
    const RetaurantConfiguration* configuration = _levelService.CurrentLevelConfigurationData();
    // The configuration is tested first, so that without one no tip is taken from the pool.
    if (ITip* tip = configuration ? TipAt(pathId) : nullptr) {
        const auto multiple = static_cast<float>(configuration->TipPriceMulti());
        // A tip still lying at this point grows instead of being replaced. With a maximum income
        // of 100, a multiple of 3 and factors of 1.5 and 2, it gains 100 * 9 = 900.
        tip->AddValue(_restaurantService.GetMaxIncome() *
                      (multiple * _powerUpService.TipAmountFactor() * activeTipAmountFactor));
    }
}

ITip* TipService::TipAt(int id) {
    if (const auto shown = _tips.find(id); shown != _tips.end()) {
        return shown->second;
    }
    const auto point = _tipsPositions.find(id);
    // A point counts as missing if its id was not registered or if its scene object is gone.
    if (point == _tipsPositions.end() || !point->second) {
        Log::Error("The restaurant has no tip point {}", id);
        return nullptr;
    }
    ITip& tip = PoolExtention::Take<ITip>(_pool, ITip::POOL_NAME);
    // The id goes along so that the tip can hand it back to `OnTipConsumed`, which finds the tip
    // by it.
    tip.SetData(point->second->Position(), point->second->LocalScale().y, id, {this, &TipService::OnTipConsumed});
    return _tips[id] = &tip;
}

void TipService::OnTipConsumed(int id) {
    // Taking the entry out of the map first means that a second report for the same id finds
    // nothing, and the tip is not pooled twice.
    if (const auto collected = _tips.extract(id)) {
        // The position must be read before the tip goes back, because a pooled tip may be handed
        // out again elsewhere.
        ShowCoinBurst(collected.mapped()->Position());
        PushBack(*collected.mapped());
    }
}

void TipService::ShowCoinBurst(Vector2 position) {
    const Handle<SceneObject> burst = _pool.GetGameObject(COIN_PARTICLE_POOLNAME);
    // The burst is decoration: without it the caller still puts the tip away.
    if (!burst) {
        return;
    }
    burst->SetPosition(position);
    // The handle is copied into the task and tested again when it runs, since the object may be
    // gone by then.
    const auto putBack = [this, burst] {
        if (burst) {
            PoolExtention::AddGameObjectEx(_pool, *burst, COIN_PARTICLE_POOLNAME);
        }
    };
    _taskRunner.StartDelayTask(COIN_PARTICLE_SECONDS, {this, putBack});
}

void TipService::PushBack(ITip& tip) {
    // The pool takes behaviours, while the map knows tips by their interface. The cast to a
    // reference throws `std::bad_cast` if a tip's class is not also a `Behaviour`.
    PoolExtention::AddGameBehaviorEx(_pool, dynamic_cast<Behaviour&>(tip), ITip::POOL_NAME);
}

void TipService::OnLevelClose() {
    _lastChance = 0.0f;
    _tipsPositions.clear();
    // The map is emptied before the loop starts, so code that runs while a tip is put away already
    // sees no tips.
    for (const auto& [id, tip] : std::exchange(_tips, {})) {
        PushBack(*tip);
    }
}

} // namespace Pellory
