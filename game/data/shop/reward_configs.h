#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "game/data/common/e_purchase_type.h"

namespace Pellory {

/// How one of the daily cards is paid for.
class RewardHeroItem {
public:
    EPurchaseType CardPurchaseType() const { return _cardPurchaseType; }
    const std::string& GemPriceRemoteKey() const { return _gemPriceRemoteKey; }

    void Fields(Archive& archive) {
        archive("_cardPurchaseType", _cardPurchaseType);
        archive("_gemPriceRemoteKey", _gemPriceRemoteKey);
    }

private:
    EPurchaseType _cardPurchaseType = EPurchaseType::None;
    std::string _gemPriceRemoteKey;
};

/// The price rules of the heroes of the day, one for each card.
class RewardConfigs {
public:
    std::span<const RewardHeroItem> HeroOfDayCards() const { return _rewardHeroItems; }
    const RewardHeroItem& GetRewardHeroItem(int index) const { return _rewardHeroItems.at(index); }

    void Fields(Archive& archive) { archive("_rewardHeroItems", _rewardHeroItems); }

private:
    std::vector<RewardHeroItem> _rewardHeroItems;
};

} // namespace Pellory
