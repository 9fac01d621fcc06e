/*
 * Declares the hero service and answers its simplest queries inline. Three sources are kept apart:
 * _heroBaseData holds the fixed power-up data, _dataModel the player's cards and slots, and
 * _timeService the running countdowns. Slot indices start at 0, and the first slot is not part of
 * UnlockedSlots, which counts the extra ones alone. Hence an unlocked count of 1 means that slots
 * 0 and 1 are open, and that prices and ad totals now refer to slot 2.
 */
#pragma once

#include "engine/base/trackable.h"
#include "framework/core/event/i_event.h"
#include "framework/core/injection/needs.h"
#include "framework/core/resource/i_sprite_database.h"
#include "framework/core/storage/i_storage.h"
#include "framework/core/task/i_update_task.h"
#include "game/data/hero/powerup_base_data.h"
#include "game/data/models/hero_data_model.h"
#include "game/services/abstraction/i_hero_service.h"
#include "game/services/cards/powerup_table.h"

namespace Pellory {

class IAdvertiseService;
class IChestService;
class ICurrencyService;
class ILevelService;
class IRemoteService;
class ITimeService;

/// Owns the hero cards and slots. One countdown covers a hero's work and the rest after it: the hero is working for as
/// long as more than the rest time is left.
class HeroService final : public IHeroService, public Trackable {
public:
    // Name under which Initialization asks the variable database for the power-up table; loading
    // throws if nothing is found there.
    static constexpr std::string_view HERO_DATA_COLLECTION = "HeroDataCollection";
    // Appended to a hero's name to form its timer key. Changing it makes the service look for
    // countdowns under other keys than those already started.
    static constexpr std::string_view HERO_ACTIVE_TIME_SUFFIX = "_Active_Time";
    // Leaves out slot 0, which is never bought. It is the value UnlockAllSlots stores and the
    // limit below which CanShowLockButton may be true.
    static constexpr int EXTRA_HERO_SLOTS = HERO_SLOT_COUNT - 1;
    // Charged while no extra slot is open; the third slot's price applies from the first opened
    // one onwards.
    static constexpr int SECOND_SLOT_GEM_PRICE = 150;
    static constexpr int THIRD_SLOT_GEM_PRICE = 400;
    static constexpr int TOTAL_ADS_TO_UNLOCK_SECOND_SLOT = 2;
    static constexpr int TOTAL_ADS_TO_UNLOCK_THIRD_SLOT = 3;
    // Zero-based, like ActiveLevelIndex, with which it is compared directly.
    // RequiredLevelToUnlockSlot adds 1 to it, giving 4.
    static constexpr int SECOND_SLOT_MIN_LEVEL_INDEX = 3;
    static constexpr int THIRD_SLOT_MIN_LEVEL_INDEX = 5;

    using Dependencies = Needs<IVariableDatabase&, ITimeService&, IStorage&, IEvent&, ILevelService&, IChestService&,
                               IRemoteService&, IUpdateTask&, IAdvertiseService&, ICurrencyService&, ISpriteDatabase&>;

    // Registers the update task, the model loading and the level-close listener at once. The
    // storage and updateTask references are used only there and are not kept.
    HeroService(IVariableDatabase& variableDatabase, ITimeService& timeService, IStorage& storage, IEvent& event,
                ILevelService& levelService, IChestService& chestService, IRemoteService& remoteService,
                IUpdateTask& updateTask, IAdvertiseService& advertiseService, ICurrencyService& currencyService,
                ISpriteDatabase& spriteDatabase);
    // To be called once, before heroes are used: until then Powerup throws for every name and
    // TimerKey returns an empty key. A second call would meet the names already loaded and throw.
    void Initialization();

    bool CanAddHero() const override { return IsAnyHeroAvailable(); }
    // A reference to the model's own array, not a snapshot, so its names change as slots are
    // filled and cleared. Free slots hold empty names.
    const std::array<std::string, HERO_SLOT_COUNT>& ActiveHeros() const override {
        return _dataModel->SelectedHeroes();
    }
    int ActiveHerosCount() const override;
    int TotalAdsToUnlockHeroSlot() const override;
    // Counts opened slots beyond the first, so it also equals the index of the last open slot.
    int UnlockedSlots() const override { return _dataModel->UnlockedSlots(); }
    int SecondSlotGemPrice() const override { return SECOND_SLOT_GEM_PRICE; }
    int ThirdSlotGemPrice() const override { return THIRD_SLOT_GEM_PRICE; }
    int SecondSlotMinLevelIndex() const override { return SECOND_SLOT_MIN_LEVEL_INDEX; }
    int ThirdSlotMinLevelIndex() const override { return THIRD_SLOT_MIN_LEVEL_INDEX; }
    std::string_view HeroActiveTimeSuffix() const override { return HERO_ACTIVE_TIME_SUFFIX; }
    int MaxHeroExtraSlotCount() const override { return EXTRA_HERO_SLOTS; }
    int RequiredLevelToUnlockSlot() const override;
    int RequieredGemToUnlockSlot() const override;
    // 1 normally, 2 after SetTeamEffect was given matching teams.
    int TeamEffect() const override { return _teamEffect; }
    std::vector<std::string> OwnedHeroes() const override;
    HeroSlotState GetHeroSlotState(int slotIndex, int heroableCount) const override;
    // Throws std::out_of_range when the chest service has no card of that name, before anything
    // has been changed.
    void SelectHero(std::string_view heroName, int slotIndex) override;
    bool IsHeroAvailable(std::string_view heroName) const override { return GetCardLevel(heroName) > 0; }
    // Asks whether the model holds any hero, without looking at levels, whereas IsHeroAvailable
    // wants a level above 0.
    bool IsAnyHeroAvailable() const override { return _dataModel->HeroCount() > 0; }
    int GetHeroLevel(std::string_view name) const override { return GetCardLevel(name); }
    TimeSpan GetHeroTotalTime(std::string_view heroName) const override;
    // Active comes with the work time left, CoolDown with the rest time left. A hero without a
    // running countdown gets the default status.
    HeroStatus GetHeroState(std::string_view heroName) const override;
    bool IsHeroActive(std::string_view attachedHero) const override;
    float GetHeroWorkerSpeed(std::string_view heroName) const override;
    float GetHeroCustomerSpeed(std::string_view heroName) const override;
    float GetHeroIncomeFactor(std::string_view heroName) const override;
    float GetHeroProductSpeedFactor(std::string_view heroName) const override;
    float GetHeroTipChanceFactor(std::string_view heroName) const override;
    float GetHeroTipAmountFactor(std::string_view heroName) const override;
    float GetHeroFactor(std::string_view heroName) const override;
    float GetHeroNextLevelFactor(std::string_view heroName) const override;
    int UpgradeHeroCartCost(int level) const override;
    // Throws for a name missing from the power-up table, the empty name of a free slot included,
    // so check for that first.
    EPowerupEffect GetPowerupEffect(std::string_view heroName) const override { return Powerup(heroName).Effect(); }
    // Returns false and logs an error, leaving the model alone, when the chest service knows no
    // such hero.
    bool AddCart(std::string_view heroName, int count) override;
    int GetCardLevel(std::string_view cartName) const override { return _dataModel->GetCardLevel(cartName); }
    int GetCartCount(std::string_view cartName) const override { return _dataModel->GetCardCount(cartName); }
    void LevelUpCard(std::string_view powerUpName, int targetCartCount) override;
    int UpgradeHeroGemCost(int level) const override;
    void UnlockAllSlots() override;
    std::string GetPowerupEffectSprite(std::string_view cartName) const override;
    void SkipCoolDown(std::string_view cartName) override;
    bool IsHeroSelected(std::string_view heroName) const override;
    // Copy the result if it is needed after the slot changes: the reference leads into the model,
    // where SetSelectedHero replaces the name.
    const std::string& GetActiveHeroName(int slotIndex) const override {
        return _dataModel->GetActiveHeroInSlot(slotIndex);
    }
    EPurchaseResult UnlockSlotWithGem() override;
    HeroSlotState GetAddSlotButtonState(int heroableCount) const override;
    bool CanShowLockButton(int heroableCount) const override;
    // For callers that already have both slot states; the shorter overload works them out for
    // slots 1 and 2 and passes them on.
    bool CanShowLockButton(int heroableCount, const IHeroSlotState& secondSlotState,
                           const IHeroSlotState& thirdSlotState) const override;
    int GetPurchasableSlotIndex(int heroableCount) const override;
    void AdWatchedToUnlockSlot(int heroableCount) override;
    float GetBooster4xHeroMulti() const override;
    bool IsHeroNew(std::string_view heroName) const override { return !IsHeroAvailable(heroName); }
    void SetTeamEffect(std::span<const std::string> teamsName) override;
    bool HasPowerupAffectAll(std::string_view heroName) const override { return Powerup(heroName).AffectAll(); }
    bool HasHeroPack(const HeroPackData& heroPackData) const override;

private:
    // Registered as an update task. It frees the slots of heroes that are no longer working, so a
    // resting hero does not hold its place.
    void UpdateAction();
    void LevelClosed();

    const PowerupBaseData& Powerup(std::string_view heroName) const;
    /// Empty for a name that is no hero's.
    std::string_view TimerKey(std::string_view heroName) const;
    // Zero when there is no card, in which case any time left counts as work.
    TimeSpan RestTime(std::string_view heroName) const;
    void SendToRest(std::string_view heroName);
    // carriedHero is compared without regard to case, and it is ignored for power-ups that affect
    // all.
    float EffectFactor(EPowerupEffect effect, std::string_view carriedHero) const;
    // The power-up's amount at the hero's current card level, times the team effect.
    float TeamAmount(const PowerupBaseData& powerup) const;
    int RemainingAds() const;

    IRemoteService& _remoteService;
    IVariableDatabase& _variableDatabase;
    ITimeService& _timeService;
    IEvent& _event;
    ILevelService& _levelService;
    IAdvertiseService& _advertiseService;
    ICurrencyService& _currencyService;
    ISpriteDatabase& _spriteDatabase;
    IChestService& _chestService;
    // Holds pointers to entries owned by the loaded collection, which therefore has to stay alive
    // as long as this service.
    PowerupTable<PowerupBaseData> _heroBaseData;
    /// Made once, because they are asked for every frame.
    TextMap<std::string> _timerKeys;
    // Not owned. Null until storage delivers the model, and the inline getters above use it
    // unchecked.
    HeroDataModel* _dataModel = nullptr;
    // Starts at 1, the neutral multiplier.
    int _teamEffect = 1;
};

} // namespace Pellory
