#pragma once

#include "engine/base/date_time.h"
#include "game/data/chest/gift_data.h"
#include "game/pellory.h"

namespace Pellory {

/// What the investor brings, and the free chest's countdown.
class IGiftService {
public:
    virtual ~IGiftService() = default;

    virtual bool IsFirstTimeInvestor() const = 0;
    virtual TimeSpan FreeChestRemainTime() const = 0;
    virtual bool IsFreeChestAvailable() const = 0;
    /// How far the wait for the free chest has come: 0 when just taken, 1 when it is due.
    virtual float AvailableTimePercentage() const = 0;
    virtual void InvestorFirstTimeDone() = 0;
    virtual bool IsInvestorUnlocked() const = 0;
    /// Every call moves on to another kind of gift, so draw once a visit.
    virtual GiftData GetInvestorGift() = 0;
    virtual void TakeFreeChest() = 0;
};

} // namespace Pellory
