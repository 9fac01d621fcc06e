#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "game/data/chest/chest_card_data.h"
#include "game/data/chest/hero_chest_cart_base_data.h"
#include "game/data/common/e_chest_type.h"
#include "game/pellory.h"

namespace Pellory {

/// The two pictures of a chest.
struct ChestSprites {
    std::string open;
    std::string closed;
};

/// The queue of chests waiting to be opened, the dealing of their cards, and the card catalogue.
/// Cards live as long as the service; a look-up that finds nothing gives nullptr or an empty sprite name.
class IChestService {
public:
    virtual ~IChestService() = default;

    virtual TimeSpan RemainTimeToFreeChest() const = 0;
    virtual int ChestCount() const = 0;

    virtual std::span<const HeroChestCartBaseData> HeroCardData() const = 0;
    virtual std::span<const ChestCardBaseData> DecorationCardData() const = 0;
    /// The cards that picture the chests, in the order Free, Common, Magic, Wonder.
    virtual std::span<const ChestCardBaseData> ChestCardData() const = 0;
    virtual const ChestCardBaseData& GemCard() const = 0;
    virtual const ChestCardBaseData& CoinCard() const = 0;
    virtual const ChestCardBaseData& NoAdsCard() const = 0;
    virtual const ChestCardBaseData& NewHeroSlotCard() const = 0;

    virtual bool IsChestOfferUnlocked() const = 0;
    /// Only reports the spending: the caller takes the gems.
    virtual void OpenChestByGem(EChestType chestType) = 0;
    /// Rolls every slot of the chest afresh.
    virtual std::vector<Pellory::ChestCardData> GetChestCards(EChestType chestType) = 0;
    virtual ChestSprites GetChestSprite(EChestType chestType) const = 0;
    virtual std::vector<EChestType> GetChestTypes() const = 0;
    virtual void ShowChestByAds() = 0;
    virtual DateTime CalculateAdvertiseChestReadyDate() const = 0;
    /// Draws the card for a dealt slot. Heroes of a special source go only to a player who owns them already.
    virtual const ChestCardBaseData* GetRandomCart(std::span<const std::string> ownedHeroes,
                                                   const Pellory::ChestCardData& chestCardData) = 0;

    virtual void AddChest(EChestType chestType) = 0;
    /// Opens the oldest chest on the chest screen; does nothing when the queue is empty.
    virtual void UseLastChest() = 0;
    /// The oldest chest, or `None`.
    virtual EChestType LastChestType() const = 0;
    virtual std::string_view GetChestSoundName(EChestType chestType) const = 0;

    virtual std::string GetDecorationSprite(std::string_view powerUpName) const = 0;
    virtual const ChestCardBaseData* GetCartData(std::string_view decorationName) const = 0;
    virtual void ChestOfferUnlocked() = 0;
    virtual const HeroChestCartBaseData* FindHeroByName(std::string_view name) const = 0;
    /// The hero's picture for a slot of the head-up display.
    virtual std::string GetSpriteIcon(std::string_view activateHeroName) const = 0;
    virtual const HeroChestCartBaseData* GetHeroBaseData(std::string_view heroName) const = 0;
};

} // namespace Pellory
