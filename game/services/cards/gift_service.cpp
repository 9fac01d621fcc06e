/*
 * Chooses the investor's gifts and runs the free chest's timer. The active level decides which
 * gifts and features are open, and the last picked type is remembered so that the next pick
 * differs once there is a choice. Coin amounts come from restaurant income times a remote factor,
 * while other gifts carry no amount.
 */
#include "game/services/cards/gift_service.h"

#include <vector>

#include "game/data/keys/remote_config_key.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_remote_service.h"
#include "game/services/abstraction/i_restaurants_service.h"
#include "game/services/abstraction/i_time_service.h"

namespace Pellory {
namespace {

constexpr int FREE_CHEST_MIN_LEVEL_INDEX = 2;
constexpr int SPEED_BOOSTER_MIN_LEVEL_INDEX = 2;
constexpr int COIN_BOOSTER_MIN_LEVEL_INDEX = 5;

} // namespace

GiftService::GiftService(IRemoteService& remoteService, ILevelService& levelService,
                         IRestaurantsService& restaurantsService, ITimeService& timeService, IStorage& storage,
                         Engine& engine)
    : _remoteService(remoteService),
      _levelService(levelService),
      _restaurantsService(restaurantsService),
      _storage(storage),
      _timeService(timeService),
      _engine(engine) {}

bool GiftService::IsFirstTimeInvestor() const {
    // Storage is asked only while the flag is still true; once false it stays false in memory.
    _isFirstTimeInvestor = _isFirstTimeInvestor && _storage.GetValue(FIRST_TIME_INVESTOR, true);
    return _isFirstTimeInvestor;
}

void GiftService::InvestorFirstTimeDone() {
    if (_isFirstTimeInvestor) {
        _isFirstTimeInvestor = false;
        _storage.SetValue(FIRST_TIME_INVESTOR, false);
    }
}

bool GiftService::IsInvestorUnlocked() const {
    return _levelService.ActiveLevelIndex() > 0;
}

GiftData GiftService::GetInvestorGift() {
    const int levelIndex = _levelService.ActiveLevelIndex();
    // Here the coins are based on total income, later on maximum income, and the remembered gift
    // is left alone.
    if (levelIndex == 0) {
        return CoinGift(_restaurantsService.GetTotalIncome());
    }
    _previousGift = PickGiftType(levelIndex);
    if (_previousGift == EGiftTypes::Coin) {
        return CoinGift(_restaurantsService.GetMaxIncome());
    }
    return {_previousGift, GiftData::NO_AMOUNT};
}

EGiftTypes GiftService::PickGiftType(int levelIndex) {
    std::vector<EGiftTypes> candidates{EGiftTypes::Coin};
    if (levelIndex >= SPEED_BOOSTER_MIN_LEVEL_INDEX) {
        candidates.push_back(EGiftTypes::SpeedBooster);
    }
    if (levelIndex >= COIN_BOOSTER_MIN_LEVEL_INDEX) {
        candidates.push_back(EGiftTypes::CoinBooster);
    }
    // Must come before the erase: if the only candidate were also the previous gift, the list
    // would be empty when Pick is called.
    if (candidates.size() == 1) {
        return candidates.front();
    }
    // At level index 3 the candidates are Coin and SpeedBooster, so the two alternate; from 5 on,
    // at least two remain to draw from.
    std::erase(candidates, _previousGift);
    return _engine.Rng().Pick(candidates);
}

GiftData GiftService::CoinGift(CurrencyCarrier income) const {
    return GiftData(income * _remoteService.GetFloatValue(RemoteConfigKey::InvestorCoinOfferMulti));
}

TimeSpan GiftService::FreeChestRemainTime() const {
    return _timeService.RemainTimeUpTo(FREE_CHEST_TIMER, FREE_CHEST_TIME);
}

bool GiftService::IsFreeChestAvailable() const {
    // A timer that was never started counts as ready, so the first chest needs no wait.
    return _levelService.ActiveLevelIndex() >= FREE_CHEST_MIN_LEVEL_INDEX &&
           (!_timeService.HasKey(FREE_CHEST_TIMER) || FreeChestRemainTime() <= TimeSpan());
}

float GiftService::AvailableTimePercentage() const {
    // Grows from 0 to 1 as the wait passes: with a quarter of the time left it is 0.75.
    return static_cast<float>(1 - FreeChestRemainTime().TotalSeconds() / FREE_CHEST_TIME.TotalSeconds());
}

void GiftService::TakeFreeChest() {
    _timeService.RefreshTime(FREE_CHEST_TIMER, FREE_CHEST_TIME);
}

} // namespace Pellory
