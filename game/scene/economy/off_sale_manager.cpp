/*
 * Runs a looping check that moves the sale from one pack to the next. While the current sale lasts
 * nothing changes; once it has ended, its pack goes back to Normal and the next one is added.
 * Initialization has to be called to start the loop, and the check itself stops it when no pack
 * name is left.
 */
#include "game/scene/economy/off_sale_manager.h"

#include "game/services/abstraction/i_off_sale_service.h"
#include "game/services/abstraction/i_reward_service.h"
#include "game/services/abstraction/i_shop_service.h"

namespace Pellory {
namespace {

constexpr float CHECK_OFF_SALE_INTERVAL = 60.0f;

} // namespace

OffSaleManager::OffSaleManager(IRewardService& rewardService, IOffSaleService& offSaleService,
                               IShopService& shopService, ITimerTask& timerTask)
    : _rewardService(rewardService),
      _offSaleService(offSaleService),
      _shopService(shopService),
      _timerTask(timerTask) {}

void OffSaleManager::Initialization() {
    _timerTask.StartLoopTimerTask({this, &OffSaleManager::CheckAndAddOffSale}, CHECK_OFF_SALE_INTERVAL);
}

void OffSaleManager::CheckAndAddOffSale() {
    int nextIndex = 0;
    if (const std::string current = _offSaleService.GetCurrentOffSalePackName(); !current.empty()) {
        if (!_offSaleService.IsOffSalePackEnded(current)) {
            return;
        }
        _shopService.ChangeShopPackState(current, EShopPackState::Normal);
        const int index = _rewardService.GetHeroPackIndexByPackName(current);
        // Going on with -1, for example, would search from 0 and start over at the first pack.
        if (index < 0) {
            return;
        }
        // With the ended pack at index 2 the search starts at 3, so the same pack is not picked
        // again.
        nextIndex = _rewardService.GetFirstHeroPackNameGreaterThanOrEqualTo(index + 1);
    }

    const std::string packName = _rewardService.GetHeroPackNameByIndex(nextIndex);
    if (packName.empty()) {
        // The player owns every pack.
        _timerTask.StopLoopTimerTask({this, &OffSaleManager::CheckAndAddOffSale});
        return;
    }
    _offSaleService.AddOffSalePack(packName);
    _shopService.ChangeShopPackState(packName, EShopPackState::Off);
}

} // namespace Pellory
