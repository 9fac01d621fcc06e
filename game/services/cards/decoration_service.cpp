/*
 * Runs the timed 2x boost and manages decoration cards, whose levels feed the effect factors. The
 * boost's limits depend on remote minutes and on the best ad decoration held, so they are cached
 * and dropped whenever the model loads, remote values arrive, or a card is added or levelled. Any
 * new path that changes one of those inputs must call ForgetLimits as well. Effects are found by
 * taking names from the saved model and looking them up in the base data. Both the model load and
 * Initialization have to come before general use.
 */
#include "game/services/cards/decoration_service.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/data/common/event_extension.h"
#include "game/data/common/powerup_effect_extension.h"
#include "game/data/keys/remote_config_key.h"
#include "game/services/abstraction/i_hero_service.h"
#include "game/services/abstraction/i_remote_service.h"
#include "game/services/abstraction/i_time_service.h"
#include "game/services/cards/card_prices.h"

namespace Pellory {

DecorationService::DecorationService(ITimeService& timeService, IStorage& storage, IRemoteService& remoteService,
                                     IEvent& event, IVariableDatabase& variableDatabase,
                                     ISpriteDatabase& spriteDatabase)
    : _remoteService(remoteService),
      _timeService(timeService),
      _event(event),
      _variableDatabase(variableDatabase),
      _spriteDatabase(spriteDatabase) {
    storage.LoadingModelAsync<DecorationDataModel>(DecorationDataModel::FILE_NAME, DecorationDataModel::IS_ENCRYPT,
                                                   {this, [this](DecorationDataModel& model) {
                                                        // The model goes in first, then the cached limits
                                                        // are dropped, because the best ad factor is worked
                                                        // out from the card levels in it.
                                                        _dataModel = &model;
                                                        ForgetLimits();
                                                    }});
    ListenToEvent<EEventType::OnRemoteValuesPublished>(_event, {this, &DecorationService::ForgetLimits});
}

void DecorationService::Initialization(IHeroService& heroService) {
    // The hero service arrives here and not in the constructor, and Get2XBoosterCoefficient
    // dereferences it while a boost runs.
    _heroService = &heroService;
    _decorationBaseData.Load(_variableDatabase, DECORATION_DATA_COLLECTION);
}

// The 2x boost

namespace {

/// An ad is watched just before the boost falls below the threshold at which one is offered.
TimeSpan AdAllowedBelow(int adMinutes) {
    // With 10 minutes an ad, the threshold is 30 - 10 = 20 minutes. An ad of 30 minutes or more
    // gives zero, and an ad is then allowed only when no boost is running.
    return TimeSpan::FromMinutes(std::max(DecorationService::POWER_UP_2X_MAX_TIME - adMinutes, 0));
}

TimeSpan AdGrant(int adMinutes, float factor) {
    // Cut down to whole minutes: a factor of 1.25 on 10 minutes grants 12, not 12.5.
    return TimeSpan::FromMinutes(std::trunc(factor * static_cast<float>(adMinutes)));
}

TimeSpan Longest(int adMinutes, float factor) {
    // The worst case is an ad watched right at the threshold: 10 minutes at a factor of 1.25 make
    // 20 + 12 = 32 minutes.
    return AdAllowedBelow(adMinutes) + AdGrant(adMinutes, factor);
}

} // namespace

TimeSpan DecorationService::GetPowerUp2XRemainTime() const {
    return _timeService.RemainTimeUpTo(POWER_UP_2X_TIME_KEY, Limits().longestGranted);
}

int DecorationService::MaxPowerUp2XSeconds() const {
    return GetPowerUp2XBar().maxSeconds;
}

int DecorationService::ProgressPowerUp2XSeconds() const {
    return GetPowerUp2XBar().progressSeconds;
}

PowerUp2XBar DecorationService::GetPowerUp2XBar() const {
    // Read once and used for all three fields, so that the bar's parts agree with each other.
    const TimeSpan remaining = GetPowerUp2XRemainTime();
    const double seconds = remaining.TotalSeconds();
    // Minutes published lower while a boost runs leave it more than the new cap; the bar stays full until it is under.
    return {.remaining = remaining,
            .progressSeconds = static_cast<int>(std::clamp<double>(seconds, 0, std::numeric_limits<int>::max())),
            .maxSeconds = static_cast<int>(std::max(Limits().longest, remaining).TotalSeconds())};
}

bool DecorationService::CanAddMoreTime() const {
    const TimeSpan remaining = GetPowerUp2XRemainTime();
    // The first test matters when the threshold is zero, since no remaining time is below zero and
    // an ad could otherwise not be offered at all.
    return remaining <= TimeSpan() || remaining < Limits().adAllowedBelow;
}

float DecorationService::Get2XBoosterCoefficient() const {
    // The hero's multiplier counts only while the boost runs: a hero value of 1.5 gives 2 * 1.5 =
    // 3, and without a boost the result is 1.
    return GetPowerUp2XRemainTime() > TimeSpan() ? POWER_UP_DEDAULT_MULTI * _heroService->GetBooster4xHeroMulti() : 1;
}

void DecorationService::AddTimeFor2xIncome() {
    // The grant uses the factor of the active decoration, while the limits use the best one held.
    _timeService.RefreshTime(POWER_UP_2X_TIME_KEY, AdGrant(Limits().adMinutes, AdboosterTimeFactor()));
}

const DecorationService::BoostLimits& DecorationService::Limits() const {
    if (!_limits) {
        const int minutes = _remoteService.GetIntValue(RemoteConfigKey::PowerUp2xTime);
        // Clamped as a float before the cast. Half the largest int still fits an int after
        // rounding to float, whereas the largest int itself would round up out of range.
        const auto highest = static_cast<int>(std::clamp<float>(
            _remoteService.GetHighestValue(RemoteConfigKey::PowerUp2xTime), 0, std::numeric_limits<int>::max() / 2));
        const float factor = BestAdBoostFactor();
        const TimeSpan longest = Longest(minutes, factor);
        // At a factor of 1.25, 10 minutes in force give 32 and a highest value of 20 gives 10 + 25
        // = 35, so 35 is kept. The outer max covers a highest value that yields less than the
        // minutes in force.
        _limits = BoostLimits{minutes, AdAllowedBelow(minutes), longest, std::max(longest, Longest(highest, factor))};
    }
    return *_limits;
}

float DecorationService::BestAdBoostFactor() const {
    // Starting at 1 means that a decoration with a smaller amount cannot shorten an ad's grant.
    float factor = 1;
    for (const DecoratioBaseData* powerup : _decorationBaseData.All()) {
        if (powerup->Effect() == EPowerupEffect::AdBoostTime && IsPowerupAvailable(powerup->PowerUpName())) {
            factor = std::max(factor, powerup->AmountAt(GetCartLevel(powerup->PowerUpName())));
        }
    }
    return factor;
}

// Cards

bool DecorationService::AddCart(std::string_view decorationName, int count) {
    // Looked up first because an unknown name throws here, before the model has been touched.
    const EDecorationType type = Powerup(decorationName).DecorationType();
    const bool isNew = _dataModel->AddDecoration(decorationName, count, type);
    // Dropped before SwitchDecoration sends its event, so listeners that ask about the boost get
    // limits that count the new card.
    ForgetLimits();
    if (isNew) {
        SwitchDecoration(decorationName, type);
    }
    return isNew;
}

void DecorationService::SwitchDecoration(std::string_view decorationName, EDecorationType decorationType) {
    // The list is returned by value, so changing activation inside the loop cannot disturb the
    // iteration.
    for (const std::string& other : GetDecorationByType(decorationType)) {
        SetPowerUpActivation(other, false);
    }
    // Comes after the loop, since the list of that kind can include this very decoration and would
    // switch it off again.
    SetPowerUpActivation(decorationName, true);
    BroadcastEvent<EEventType::OnCardsChanged>(_event);
}

void DecorationService::SetPowerUpActivation(std::string_view cartName, bool isActive) {
    _dataModel->SetPowerUpActivation(cartName, isActive);
}

void DecorationService::LevelUpCart(std::string_view cartName, int cartCoust) {
    _dataModel->LevelUpCart(cartName, cartCoust);
    ForgetLimits();
}

int DecorationService::UpgradeHeroGemCost(int level) const {
    return CardPrices::Gems(_remoteService, level);
}

int DecorationService::UpgradeDecorationCartCost(int level) const {
    return CardPrices::Cards(_remoteService, level);
}

void DecorationService::SetNotifSeen(std::string_view decorationName) {
    _dataModel->SetNotifSeen(decorationName);
}

bool DecorationService::HaveAnyNewDecoration() const {
    // With no decorations held, all_of is true and the answer is false.
    return !std::ranges::all_of(_dataModel->DecorationData(), &DecorationData::IsNotifSeen);
}

bool DecorationService::IsAnyNewDecoration(EDecorationType decorationType) const {
    return std::ranges::any_of(_dataModel->DecorationData(), [decorationType](const DecorationData& decoration) {
        return decoration.DecorationType() == decorationType && !decoration.IsNotifSeen();
    });
}

// Effects

float DecorationService::CalculateDecorationEffect(std::string_view powerUpName) const {
    const DecoratioBaseData* powerup = _decorationBaseData.Find(powerUpName);
    // An unknown name yields 1, which leaves a multiplied value unchanged.
    return powerup ? powerup->AmountAt(GetCartLevel(powerUpName)) : 1;
}

float DecorationService::GetPowerUpNextEffect(std::string_view powerUpName) const {
    const DecoratioBaseData* powerup = _decorationBaseData.Find(powerUpName);
    return powerup ? powerup->AmountAt(GetCartLevel(powerUpName) + 1) : 1;
}

std::string DecorationService::GetFoodMakerDecorationSprite(int decorationSpriteIndex) const {
    // The cast gives null for an unknown name as well as for a decoration of another class, so one
    // test covers both.
    const auto* optimizer = dynamic_cast<const OptimizeDecoratioBaseData*>(
        _decorationBaseData.Find(GetActiveDecorationByType(EDecorationType::Optimize)));
    if (!optimizer || optimizer->OptimizeSprites().empty()) {
        return {};
    }
    // A decoration with fewer pictures than there are stations repeats them.
    const std::vector<std::string>& sprites = optimizer->OptimizeSprites();
    // With three pictures, index 5 shows picture 5 % 3 = 2.
    return sprites[static_cast<std::size_t>(decorationSpriteIndex) % sprites.size()];
}

std::string DecorationService::GetPowerupEffectSprite(std::string_view cartName) const {
    return SpriteDatabaseExtension::GetPersistSprite(_spriteDatabase, GetPowerupEffect(cartName));
}

float DecorationService::Factor(EPowerupEffect effect) const {
    // The first active decoration with this effect decides; factors of several are not combined. A
    // name without base data is logged and passed over, and no match gives 1.
    for (const std::string& name : _dataModel->GetActiveDecoration()) {
        const DecoratioBaseData* powerup = _decorationBaseData.Find(name);
        if (!powerup) {
            Log::Error("decoration not found in base data");
        } else if (powerup->Effect() == effect) {
            return powerup->AmountAt(GetCartLevel(name));
        }
    }
    return 1;
}

// For callers that cannot go on without the entry: a miss throws, where Find would return null.
const DecoratioBaseData& DecorationService::Powerup(std::string_view name) const {
    if (const DecoratioBaseData* powerup = _decorationBaseData.Find(name)) {
        return *powerup;
    }
    throw std::out_of_range(fmt::format("Could not find the power-up of decoration: {}", name));
}

} // namespace Pellory
