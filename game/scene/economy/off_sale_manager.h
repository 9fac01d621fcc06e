/*
 * Declares a manager driven by a timer: Initialization is the one step a caller takes, and
 * CheckAndAddOffSale then runs from the timer task, reading the sale in progress from
 * IOffSaleService on every check instead of keeping it in a field.
 */
#pragma once

#include "framework/core/injection/needs.h"
#include "framework/core/task/i_timer_task.h"
#include "game/pellory.h"

namespace Pellory {

class IOffSaleService;
class IRewardService;
class IShopService;

/// Puts the hero packs on sale one after another.
class OffSaleManager final : public Trackable {
public:
    using Dependencies = Needs<IRewardService&, IOffSaleService&, IShopService&, ITimerTask&>;

    OffSaleManager(IRewardService& rewardService, IOffSaleService& offSaleService, IShopService& shopService,
                   ITimerTask& timerTask);

    void Initialization();

private:
    void CheckAndAddOffSale();

    IRewardService& _rewardService;
    IOffSaleService& _offSaleService;
    IShopService& _shopService;
    ITimerTask& _timerTask;
};

} // namespace Pellory
