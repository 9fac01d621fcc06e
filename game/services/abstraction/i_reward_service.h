#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "game/data/common/e_chest_card_rarity.h"
#include "game/data/common/e_purchase_result.h"
#include "game/data/common/e_purchase_type.h"
#include "game/data/shop/hero_of_day_card_data.h"

namespace Orvane {
class SceneObject;
}

namespace Pellory {

class ChestCardBaseData;
class ChestCardData;
class HeroChestCartBaseData;
class HeroPackData;

/// The six heroes of the day, and the packs that sell a whole team.
class IRewardService {
public:
    using Heroes = std::vector<const HeroChestCartBaseData*>;

    virtual ~IRewardService() = default;

    virtual TimeSpan FreeRefreshRemainTime() const = 0;
    virtual int RefreshPrice() const = 0;
    virtual bool CanShowHeroOfDayBadge() const = 0;

    virtual const HeroPackData* GetHeroPackDataByItemPackName(std::string_view packName) const = 0;
    virtual const HeroPackData* GetHeroTeam(std::string_view heroName) const = 0;
    /// One pooled card for each pack that the player does not own.
    virtual void CreateHeroPackCards(SceneObject& parent) = 0;
    virtual void CreateNewHeroCards() = 0;
    /// The free redraw of a new day.
    virtual void RefreshHeroOfDay() = 0;
    virtual std::string GetHeroPackNameByIndex(int index) const = 0;
    /// Takes the price of a redraw and doubles it; the caller then asks for `CreateNewHeroCards`.
    virtual EPurchaseResult Increase2XRefreshPrice() = 0;
    virtual bool CanRefreshCards() const = 0;
    virtual void SetHeroOfDayCardPurchaseState(int cardIndex, bool isPurchased) = 0;
    virtual void ResetFreeRefreshTime() = 0;
    virtual HeroOfDayCardData GetHeroOfDayAt(int index) const = 0;
    virtual EPurchaseType GetHeroPurchaseTypeAt(int cardIndex) const = 0;
    virtual const HeroChestCartBaseData* GetFirstNotOwnedHeroCard(EChestCardRarity rarity) const = 0;
    virtual Heroes GetAllCandidateHeroesOfHeroOfDayFirstRow(std::span<const std::string> exceptions,
                                                            EChestCardRarity rarity) const = 0;
    virtual Heroes GetAllCandidateHeroesOfHeroOfDaySecondRow(std::span<const std::string> exceptions,
                                                             EChestCardRarity rarity) const = 0;
    virtual const ChestCardBaseData* GetRandomCart(const ChestCardData& cartData) = 0;
    virtual void CheckUnlockHeroOfDayButtonState(bool unlocked) = 0;
    virtual void AddHeroOfDaySlotCount(std::string_view keyName, std::string_view state, int index) = 0;
    virtual int GetHeroOfDayGemPrice(int cardIndex) const = 0;
    /// A hero that the player lacks, of this rarity if there is one.
    virtual const HeroChestCartBaseData* GetRandomHero(EChestCardRarity rarity) const = 0;
    /// The hero of the daily card that a store pack sells: "heroofday_1" is card 3.
    virtual std::string GetHeroOfDayNameByPackageName(std::string_view packName, std::string_view prefix) const = 0;
    virtual int GetHeroPackIndexByPackName(std::string_view packName) const = 0;
    virtual void HeroPackCardsOnShow() = 0;
    /// The index of the next pack that the player does not own, wrapping round; -1 when there is none.
    virtual int GetFirstHeroPackNameGreaterThanOrEqualTo(int startIndex) const = 0;
};

} // namespace Pellory
