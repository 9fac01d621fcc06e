#pragma once

#include <span>
#include <string>

#include "engine/base/color.h"
#include "engine/base/date_time.h"
#include "engine/base/geometry.h"
#include "framework/presentation/vendor/i_purchase_item_data.h"
#include "game/pellory.h"

namespace Pellory {

class RankRange;

/// Colours, unlock flags and texts that several screens share.
class IUserInterfaceService {
public:
    virtual ~IUserInterfaceService() = default;

    virtual bool IsUpgradeButtonUnlocked() const = 0;
    virtual void SetIsUpgradeButtonUnlocked(bool isUnlocked) = 0;
    virtual bool IsRenovateButtonUnlocked() const = 0;
    virtual void SetIsRenovateButtonUnlocked(bool isUnlocked) = 0;
    virtual bool Is2xButtonUnlocked() const = 0;
    virtual void SetIs2xButtonUnlocked(bool isUnlocked) = 0;

    virtual Color UpgradeButtonCostDisableColor() const = 0;
    virtual Color UpgradeButtonLabelDisableColor() const = 0;
    virtual Color UpgradeButtonTextEnableColor() const = 0;
    virtual Color ClaimHeroButtonEnabledColor() const = 0;
    virtual Color ClaimHeroButtonDisabledColor() const = 0;
    virtual Vector2 CanvasSize() const = 0;
    virtual bool CanShowHeroOfDayButton() const = 0;

    /// Days, hours and minutes with their letters as size markup; seconds in the last minute.
    virtual std::string FestivalTimeFormat(TimeSpan timeSpan) const = 0;
    /// "2_3" for the range from 2 to 3; empty when there is no range at that index.
    virtual std::string GetUserRankRange(int userRankIndex, std::span<const RankRange> ranges) const = 0;
    virtual std::string GetNormalPriceWithCurrencyCode(const IPurchaseItemData& purchaseItemData) const = 0;
    virtual std::string GetOffPriceWithCurrencyCode(const IPurchaseItemData& purchaseItemData) const = 0;
    virtual std::string GetIncreasedPriceWithCurrencyCode(const IPurchaseItemData& purchaseItemData) const = 0;
};

} // namespace Pellory
