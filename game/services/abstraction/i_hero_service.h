#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "game/data/common/e_hero_state.h"
#include "game/data/common/e_powerup_effect.h"
#include "game/data/common/e_purchase_result.h"
#include "game/data/hero/hero_slot_state.h"
#include "game/pellory.h"

namespace Pellory {

class HeroPackData;

/// A hero's phase and what is left of that phase.
struct HeroStatus {
    EHeroState state = EHeroState::Ready;
    TimeSpan remaining;
};

/// The player's hero cards, the slots that they work in, and what they do for the restaurant.
/// `heroableCount` is always the number of employees who can carry a hero.
class IHeroService {
public:
    virtual ~IHeroService() = default;

    virtual bool CanAddHero() const = 0;
    /// The hero of each slot; an empty name for an empty slot.
    virtual const std::array<std::string, HERO_SLOT_COUNT>& ActiveHeros() const = 0;
    virtual int ActiveHerosCount() const = 0;
    virtual int TotalAdsToUnlockHeroSlot() const = 0;
    /// Extra slots only: 0 to 2.
    virtual int UnlockedSlots() const = 0;
    virtual int SecondSlotGemPrice() const = 0;
    virtual int ThirdSlotGemPrice() const = 0;
    virtual int SecondSlotMinLevelIndex() const = 0;
    virtual int ThirdSlotMinLevelIndex() const = 0;
    virtual std::string_view HeroActiveTimeSuffix() const = 0;
    virtual int MaxHeroExtraSlotCount() const = 0;
    /// Counted from 1, as it is shown.
    virtual int RequiredLevelToUnlockSlot() const = 0;
    virtual int RequieredGemToUnlockSlot() const = 0;
    /// 2 while three heroes of one team work together, else 1.
    virtual int TeamEffect() const = 0;
    virtual std::vector<std::string> OwnedHeroes() const = 0;

    virtual HeroSlotState GetHeroSlotState(int slotIndex, int heroableCount) const = 0;
    /// Starts the hero's working time; a hero still working in that slot goes to rest.
    virtual void SelectHero(std::string_view heroName, int slotIndex) = 0;
    virtual bool IsHeroAvailable(std::string_view heroName) const = 0;
    virtual bool IsAnyHeroAvailable() const = 0;
    virtual int GetHeroLevel(std::string_view name) const = 0;
    /// Working time and rest together.
    virtual TimeSpan GetHeroTotalTime(std::string_view heroName) const = 0;
    virtual HeroStatus GetHeroState(std::string_view heroName) const = 0;
    virtual bool IsHeroActive(std::string_view attachedHero) const = 0;

    // `heroName` is the hero whom the asking employee carries, or empty. With no hero to help, a factor is 1.
    virtual float GetHeroWorkerSpeed(std::string_view heroName) const = 0;
    virtual float GetHeroCustomerSpeed(std::string_view heroName) const = 0;
    virtual float GetHeroIncomeFactor(std::string_view heroName) const = 0;
    virtual float GetHeroProductSpeedFactor(std::string_view heroName) const = 0;
    virtual float GetHeroTipChanceFactor(std::string_view heroName) const = 0;
    virtual float GetHeroTipAmountFactor(std::string_view heroName) const = 0;

    /// The amount printed on the hero's card, whether or not the hero is working.
    virtual float GetHeroFactor(std::string_view heroName) const = 0;
    virtual float GetHeroNextLevelFactor(std::string_view heroName) const = 0;
    virtual int UpgradeHeroCartCost(int level) const = 0;
    virtual EPowerupEffect GetPowerupEffect(std::string_view heroName) const = 0;
    /// True when the hero is new to the player.
    virtual bool AddCart(std::string_view heroName, int count) = 0;
    virtual int GetCardLevel(std::string_view cartName) const = 0;
    virtual int GetCartCount(std::string_view cartName) const = 0;
    virtual void LevelUpCard(std::string_view powerUpName, int targetCartCount) = 0;
    virtual int UpgradeHeroGemCost(int level) const = 0;
    virtual void UnlockAllSlots() = 0;
    virtual std::string GetPowerupEffectSprite(std::string_view cartName) const = 0;
    virtual void SkipCoolDown(std::string_view cartName) = 0;
    virtual bool IsHeroSelected(std::string_view heroName) const = 0;
    virtual const std::string& GetActiveHeroName(int slotIndex) const = 0;

    virtual EPurchaseResult UnlockSlotWithGem() = 0;
    /// The state of the first extra slot that is for sale, or `Hidden`.
    virtual HeroSlotState GetAddSlotButtonState(int heroableCount) const = 0;
    /// True when a slot is left to open but none is for sale yet.
    virtual bool CanShowLockButton(int heroableCount) const = 0;
    virtual bool CanShowLockButton(int heroableCount, const IHeroSlotState& secondSlotState,
                                   const IHeroSlotState& thirdSlotState) const = 0;
    /// 0 when no slot is for sale.
    virtual int GetPurchasableSlotIndex(int heroableCount) const = 0;
    virtual void AdWatchedToUnlockSlot(int heroableCount) = 0;

    virtual float GetBooster4xHeroMulti() const = 0;
    virtual bool IsHeroNew(std::string_view heroName) const = 0;
    /// Takes the team of each slot's hero, with an empty name where there is no hero or no team.
    virtual void SetTeamEffect(std::span<const std::string> teamsName) = 0;
    virtual bool HasPowerupAffectAll(std::string_view heroName) const = 0;
    virtual bool HasHeroPack(const HeroPackData& heroPackData) const = 0;
};

} // namespace Pellory
