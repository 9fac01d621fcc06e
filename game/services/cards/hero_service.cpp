/*
 * Runs the heroes: who works in which slot, for how long, with what effect, and how further slots
 * are opened. Cards, selected heroes and the number of opened slots live in the loaded data model,
 * while a hero's countdown lives in the time service under a key built from its name. SelectHero
 * starts that countdown, GetHeroState reads work or rest out of it, and UpdateAction empties the
 * slots whose hero has stopped working. EffectFactor turns the heroes in the slots into speed,
 * income and tip factors. The model has to be loaded and Initialization has to have run before
 * heroes can be selected.
 */
#include "game/services/cards/hero_service.h"

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"
#include "game/data/common/enumerable_extension.h"
#include "game/data/common/event_extension.h"
#include "game/data/common/powerup_effect_extension.h"
#include "game/data/shop/hero_pack_data.h"
#include "game/services/abstraction/i_advertise_service.h"
#include "game/services/abstraction/i_chest_service.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_time_service.h"
#include "game/services/cards/card_prices.h"

namespace Pellory {
namespace {

constexpr int FULL_TEAM_EFFECT = 2;

// A slot that is open, or whose level has not been reached, is not for sale.
// GetPurchasableSlotIndex and CanShowLockButton both rest on this test.
bool IsForSale(const IHeroSlotState& slot) {
    return slot.State() == EHeroSlotState::UnlockWithGem || slot.State() == EHeroSlotState::UnlockWithAd;
}

// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF, which a plain char above 127 could become.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

HeroService::HeroService(IVariableDatabase& variableDatabase, ITimeService& timeService, IStorage& storage,
                         IEvent& event, ILevelService& levelService, IChestService& chestService,
                         IRemoteService& remoteService, IUpdateTask& updateTask, IAdvertiseService& advertiseService,
                         ICurrencyService& currencyService, ISpriteDatabase& spriteDatabase)
    : _remoteService(remoteService),
      _variableDatabase(variableDatabase),
      _timeService(timeService),
      _event(event),
      _levelService(levelService),
      _advertiseService(advertiseService),
      _currencyService(currencyService),
      _spriteDatabase(spriteDatabase),
      _chestService(chestService) {
    updateTask.RegisterUpdateTask({this, &HeroService::UpdateAction});
    // The callback keeps the address of the model it is handed, so _dataModel stays null until
    // loading has finished, and later changes go straight into that same model.
    storage.LoadingModelAsync<HeroDataModel>(HeroDataModel::FILE_NAME, HeroDataModel::IS_ENCRYPT,
                                             {this, [this](HeroDataModel& model) { _dataModel = &model; }});
    ListenToEvent<EEventType::OnLevelClose>(_event, {this, &HeroService::LevelClosed});
}

// Load throws when the collection is missing, has an empty entry or repeats a name, so the keys
// are built only from a complete table. A hero named "Anna" would get the key "Anna_Active_Time".
void HeroService::Initialization() {
    _heroBaseData.Load(_variableDatabase, HERO_DATA_COLLECTION);
    for (const PowerupBaseData* hero : _heroBaseData.All()) {
        _timerKeys.emplace(hero->PowerUpName(), hero->PowerUpName() + std::string(HERO_ACTIVE_TIME_SUFFIX));
    }
}

// Cards

std::vector<std::string> HeroService::OwnedHeroes() const {
    std::vector<std::string> names;
    for (const HeroData& hero : _dataModel->HeroData()) {
        // The model can hold an entry at level 0; such a hero does not count as owned, which
        // matches IsHeroAvailable.
        if (hero.Level() > 0) {
            names.push_back(hero.PowerUpName());
        }
    }
    return names;
}

// A pack that lists no heroes counts as owned, because all_of is true for an empty range.
bool HeroService::HasHeroPack(const HeroPackData& heroPackData) const {
    return std::ranges::all_of(heroPackData.HeroesChestCardData(),
                               [this](const std::string& name) { return IsHeroAvailable(name); });
}

void HeroService::LevelUpCard(std::string_view powerUpName, int targetCartCount) {
    _dataModel->LevelUpCart(powerUpName, targetCartCount);
    BroadcastEvent<EEventType::OnHeroUpgraded>(_event);
}

int HeroService::UpgradeHeroCartCost(int level) const {
    return CardPrices::Cards(_remoteService, level);
}

int HeroService::UpgradeHeroGemCost(int level) const {
    return CardPrices::Gems(_remoteService, level);
}

// An empty name stands for no hero and gives the neutral factor 1, while an unknown name throws in
// Powerup. The team effect is left out here; TeamAmount is where it comes in.
float HeroService::GetHeroFactor(std::string_view heroName) const {
    return heroName.empty() ? 1 : Powerup(heroName).AmountAt(GetCardLevel(heroName));
}

float HeroService::GetHeroNextLevelFactor(std::string_view heroName) const {
    return heroName.empty() ? 1 : Powerup(heroName).AmountAt(GetCardLevel(heroName) + 1);
}

std::string HeroService::GetPowerupEffectSprite(std::string_view cartName) const {
    return SpriteDatabaseExtension::GetPersistSprite(_spriteDatabase, GetPowerupEffect(cartName));
}

// For callers that cannot go on without the hero's data. EffectFactor uses Find instead, since an
// empty slot is normal there and must not throw.
const PowerupBaseData& HeroService::Powerup(std::string_view heroName) const {
    if (const PowerupBaseData* powerup = _heroBaseData.Find(heroName)) {
        return *powerup;
    }
    throw std::out_of_range(fmt::format("Could not find PowerUpBaseData for hero: {}", heroName));
}

// Work and rest

void HeroService::SelectHero(std::string_view heroName, int slotIndex) {
    const HeroChestCartBaseData* card = _chestService.GetHeroBaseData(heroName);
    if (!card) {
        throw std::out_of_range(fmt::format("Could not find the card of hero: {}", heroName));
    }
    // From here on the card's own name is used for the timer, the slot and the event, rather than
    // the caller's text.
    const std::string& hero = card->CartName();
    // A copy, because GetActiveHeroName returns a reference into the model and SetSelectedHero
    // below overwrites that slot, while the last event still needs the old name.
    const std::string previous = GetActiveHeroName(slotIndex);
    // Only a hero still at work is sent to rest. Doing it to one already resting would start its
    // rest over.
    if (IsHeroActive(previous)) {
        SendToRest(previous);
        BroadcastEvent<EEventType::OnHeroUnasigned>(_event, previous);
    }
    // Has to follow the step above: if the same hero is put back into its slot, the rest time
    // written there is replaced by the full countdown. The other way round it would begin its
    // shift resting.
    _timeService.UpdateTime(TimerKey(hero), TimeSpan::FromSeconds(card->ActiveTime() + card->CoolDownTime()));
    _dataModel->SetSelectedHero(hero, slotIndex);
    BroadcastEvent<EEventType::OnHeroAsigned>(_event, hero, previous);
}

// The limit passed on is the same sum that SelectHero starts the countdown with, so the two must
// change together.
TimeSpan HeroService::GetHeroTotalTime(std::string_view heroName) const {
    const HeroChestCartBaseData* card = _chestService.GetHeroBaseData(heroName);
    const std::string_view key = TimerKey(heroName);
    return card ? _timeService.RemainTimeUpTo(key, TimeSpan::FromSeconds(card->ActiveTime() + card->CoolDownTime()))
                : _timeService.RemainTime(key);
}

// Takes the rest time off what is left; whatever remains is work. With 600 s of work and 300 s of
// rest the countdown starts at 900 s: at 400 s left the hero is Active for another 100 s, at 300 s
// left it is in CoolDown with 300 s to go, and at zero the default status is returned.
HeroStatus HeroService::GetHeroState(std::string_view heroName) const {
    const TimeSpan left = GetHeroTotalTime(heroName);
    if (left <= TimeSpan()) {
        return {};
    }
    const TimeSpan working = left - RestTime(heroName);
    return working > TimeSpan() ? HeroStatus{EHeroState::Active, working} : HeroStatus{EHeroState::CoolDown, left};
}

bool HeroService::IsHeroActive(std::string_view attachedHero) const {
    return GetHeroState(attachedHero).state == EHeroState::Active;
}

bool HeroService::IsHeroSelected(std::string_view heroName) const {
    // An empty slot holds the empty name, so asking for it asks whether a slot is free.
    return std::ranges::count(ActiveHeros(), heroName) > 0;
}

// Counts filled slots without looking at timers, so a hero whose work has just run out is still
// included until UpdateAction clears the slot.
int HeroService::ActiveHerosCount() const {
    return HERO_SLOT_COUNT - static_cast<int>(std::ranges::count_if(ActiveHeros(), &std::string::empty));
}

// Work and rest share this one timer, so ending it ends whichever of the two the hero is in.
void HeroService::SkipCoolDown(std::string_view cartName) {
    _timeService.EndTime(TimerKey(cartName));
}

void HeroService::UpdateAction() {
    // Without a level configuration there is nothing to update, and the check comes before the
    // first use of _dataModel.
    if (!_levelService.CurrentLevelConfigurationData()) {
        return;
    }
    for (int slot = 0; slot < HERO_SLOT_COUNT; ++slot) {
        if (GetActiveHeroName(slot).empty() || IsHeroActive(GetActiveHeroName(slot))) {
            continue;
        }
        // Copied before the slot is cleared, since the reference would then read as empty. The
        // slot is cleared before the event, so listeners already find it free.
        const std::string leaving = GetActiveHeroName(slot);
        _dataModel->SetSelectedHero({}, slot);
        BroadcastEvent<EEventType::OnHeroUnasigned>(_event, leaving);
    }
}

void HeroService::LevelClosed() {
    // The next restaurant starts with one employee, who can carry only the first slot's hero.
    for (int slot = 1; slot < HERO_SLOT_COUNT; ++slot) {
        // The name must be used before the next line empties the slot it is read from. An empty
        // slot has no timer key, so SendToRest does nothing for it.
        SendToRest(GetActiveHeroName(slot));
        _dataModel->SetSelectedHero({}, slot);
    }
}

// Cuts the shared countdown to the rest part. A hero with 700 s left and a rest of 300 s drops to
// 300 s, and GetHeroState then finds no work left and reports CoolDown.
void HeroService::SendToRest(std::string_view heroName) {
    if (const std::string_view key = TimerKey(heroName); !key.empty()) {
        _timeService.UpdateTime(key, RestTime(heroName));
    }
}

// Names also come from the backend and from the daily roll, so one that is no hero's must not become a saved card.
bool HeroService::AddCart(std::string_view heroName, int count) {
    if (!_chestService.GetHeroBaseData(heroName)) {
        Log::Error("No hero is called {:?}; no card is granted", heroName);
        return false;
    }
    return _dataModel->AddHeroCard(heroName, count);
}

// The view points into _timerKeys, which is filled in Initialization and not changed afterwards,
// so it stays valid as long as the service.
std::string_view HeroService::TimerKey(std::string_view heroName) const {
    const auto found = _timerKeys.find(heroName);
    return found == _timerKeys.end() ? std::string_view() : found->second;
}

TimeSpan HeroService::RestTime(std::string_view heroName) const {
    const HeroChestCartBaseData* card = _chestService.GetHeroBaseData(heroName);
    return TimeSpan::FromSeconds(card ? card->CoolDownTime() : 0);
}

// Effects

float HeroService::GetHeroWorkerSpeed(std::string_view heroName) const {
    return EffectFactor(EPowerupEffect::WorkerSpeed, heroName);
}

float HeroService::GetHeroCustomerSpeed(std::string_view heroName) const {
    return EffectFactor(EPowerupEffect::CustomerSpeed, heroName);
}

float HeroService::GetHeroIncomeFactor(std::string_view heroName) const {
    return EffectFactor(EPowerupEffect::Income, heroName);
}

float HeroService::GetHeroProductSpeedFactor(std::string_view heroName) const {
    return EffectFactor(EPowerupEffect::ProductionSpeed, heroName);
}

float HeroService::GetHeroTipChanceFactor(std::string_view heroName) const {
    return EffectFactor(EPowerupEffect::TipChance, heroName);
}

float HeroService::GetHeroTipAmountFactor(std::string_view heroName) const {
    return EffectFactor(EPowerupEffect::TipAmount, heroName);
}

// Takes the first active Boost4X hero in table order and does not add up several, unlike
// EffectFactor. It goes by the timer alone, not by the slots.
float HeroService::GetBooster4xHeroMulti() const {
    for (const PowerupBaseData* powerup : _heroBaseData.All()) {
        if (powerup->Effect() == EPowerupEffect::Boost4X && IsHeroActive(powerup->PowerUpName())) {
            return TeamAmount(*powerup);
        }
    }
    return 1;
}

// The result doubles each amount that passes through TeamAmount until the next call replaces it.
void HeroService::SetTeamEffect(std::span<const std::string> teamsName) {
    _teamEffect = IEnumaratorExtension::AreTheSame(teamsName) ? FULL_TEAM_EFFECT : 1;
}

// Adds up the amounts of the slotted heroes with this effect. A power-up that affects all counts
// while its hero is active, whoever is asked about; any other counts only for the worker carrying
// that hero. Amounts of 1.5 and 2 give 3.5, not 3, and with the team effect at 2 they give 7.
float HeroService::EffectFactor(EPowerupEffect effect, std::string_view carriedHero) const {
    float sum = 0;
    for (const std::string& hero : ActiveHeros()) {
        const PowerupBaseData* powerup = _heroBaseData.Find(hero);
        if (powerup && powerup->Effect() == effect &&
            (powerup->AffectAll() ? IsHeroActive(hero) : EqualsIgnoringCase(hero, carriedHero))) {
            sum += TeamAmount(*powerup);
        }
    }
    // No matching hero leaves the sum at 0, which must become 1, or callers that multiply by the
    // factor would get nothing.
    return sum == 0 ? 1 : sum;
}

float HeroService::TeamAmount(const PowerupBaseData& powerup) const {
    return powerup.AmountAt(GetCardLevel(powerup.PowerUpName())) * static_cast<float>(_teamEffect);
}

// Slots. Their prices go by how many are open, not by which one is asked about.

int HeroService::TotalAdsToUnlockHeroSlot() const {
    return UnlockedSlots() == 0 ? TOTAL_ADS_TO_UNLOCK_SECOND_SLOT : TOTAL_ADS_TO_UNLOCK_THIRD_SLOT;
}

// Turns the zero-based level index into a level counted from one: 3 becomes 4 for the second slot
// and 5 becomes 6 for the third.
int HeroService::RequiredLevelToUnlockSlot() const {
    return (UnlockedSlots() == 0 ? SECOND_SLOT_MIN_LEVEL_INDEX : THIRD_SLOT_MIN_LEVEL_INDEX) + 1;
}

int HeroService::RequieredGemToUnlockSlot() const {
    return UnlockedSlots() == 0 ? SECOND_SLOT_GEM_PRICE : THIRD_SLOT_GEM_PRICE;
}

// Ads are counted per slot, and UnlockedSlots() + 1 is the index of the next one to open. With no
// extra slot open and one ad watched, 2 - 1 leaves 1; the clamp keeps surplus ads from going below
// zero.
int HeroService::RemainingAds() const {
    return std::max(0, TotalAdsToUnlockHeroSlot() - _advertiseService.GetWatchedAdCount(UnlockedSlots() + 1));
}

// The values after the state are the gem price, the ads still to watch and the needed level index;
// those that do not apply are 0. Slot 0 is never sold and only waits for the first level to be
// passed.
HeroSlotState HeroService::GetHeroSlotState(int slotIndex, int heroableCount) const {
    using enum EHeroSlotState;
    const int levelIndex = _levelService.ActiveLevelIndex();
    if (slotIndex == 0) {
        return {levelIndex > 0 ? ReadyToUse : LevelNotEnough, 0, 0, 1};
    }
    if (UnlockedSlots() < slotIndex) {
        const int neededLevel = slotIndex == 1 ? SECOND_SLOT_MIN_LEVEL_INDEX : THIRD_SLOT_MIN_LEVEL_INDEX;
        if (levelIndex < neededLevel) {
            return {LevelNotEnough, 0, 0, neededLevel};
        }
        // Gems are offered at exactly the needed level index, ads above it. With no extra slot
        // open, slot 1 is LevelNotEnough at index 2, costs 150 gems at index 3 and asks for ads
        // from index 4.
        if (levelIndex == neededLevel) {
            return {UnlockWithGem, RequieredGemToUnlockSlot(), 0, 0};
        }
        if (RemainingAds() > 0) {
            return {UnlockWithAd, 0, RemainingAds(), 0};
        }
    }
    // Indices start at 0, so slot 1 needs a heroableCount of at least 2 to be ready.
    return {slotIndex < heroableCount ? ReadyToUse : ReadyButNotEnoughChef, 0, 0, 0};
}

// Returns the lowest slot for sale. 0 can mean "none" because the first slot is never sold.
int HeroService::GetPurchasableSlotIndex(int heroableCount) const {
    for (int slot = 1; slot < HERO_SLOT_COUNT; ++slot) {
        if (IsForSale(GetHeroSlotState(slot, heroableCount))) {
            return slot;
        }
    }
    return 0;
}

HeroSlotState HeroService::GetAddSlotButtonState(int heroableCount) const {
    const int slot = GetPurchasableSlotIndex(heroableCount);
    return slot == 0 ? HeroSlotState() : GetHeroSlotState(slot, heroableCount);
}

bool HeroService::CanShowLockButton(int heroableCount) const {
    return CanShowLockButton(heroableCount, GetHeroSlotState(1, heroableCount), GetHeroSlotState(2, heroableCount));
}

// True while some extra slot is still closed but none can be bought yet. The count is unused here;
// it has already gone into the two states.
bool HeroService::CanShowLockButton(int /*heroableCount*/, const IHeroSlotState& secondSlotState,
                                    const IHeroSlotState& thirdSlotState) const {
    return !IsForSale(secondSlotState) && !IsForSale(thirdSlotState) && UnlockedSlots() < EXTRA_HERO_SLOTS;
}

EPurchaseResult HeroService::UnlockSlotWithGem() {
    // Read before the slot is opened, because the price depends on how many are open: after
    // opening the second slot the same call would give 400 instead of 150.
    const int price = RequieredGemToUnlockSlot();
    if (!_currencyService.HaveGem(price)) {
        return EPurchaseResult::NotEnoughGem;
    }
    _dataModel->SetUnlockedSlots(UnlockedSlots() + 1);
    _currencyService.RemoveGem(price);
    return EPurchaseResult::Success;
}

void HeroService::AdWatchedToUnlockSlot(int heroableCount) {
    // The slot index is worked out before the ad is counted, so the ad goes to the slot that was
    // on offer when it was watched.
    _advertiseService.IncreaseHeroSlotWatchedAdCount(1, GetPurchasableSlotIndex(heroableCount));
    // Checked after counting. With no extra slot open, the second ad gives 2 - 2 = 0 and opens
    // slot 1; from then on RemainingAds speaks of the slot after it.
    if (RemainingAds() == 0) {
        _dataModel->SetUnlockedSlots(UnlockedSlots() + 1);
    }
}

void HeroService::UnlockAllSlots() {
    _dataModel->SetUnlockedSlots(EXTRA_HERO_SLOTS);
    BroadcastEvent<EEventType::OnHeroSlotsChanged>(_event);
}

} // namespace Pellory
