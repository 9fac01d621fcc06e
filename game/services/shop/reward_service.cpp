/*
 * Deals the hero cards of the day, handles the hero packs and picks heroes for rewards. The cards
 * fill two rows from the chest service's heroes and are kept in a save model with their refresh
 * price and counters. A free refresh is timed to the next UTC midnight, while a paid one doubles
 * its price. Packs are listed once at start, and their place in that list is the index used by the
 * pack queries. A purchase that names a pack is turned into a pack event, which this service also
 * hears to retire the pack's card.
 */
#include "game/services/shop/reward_service.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/engine.h"
#include "framework/core/resource/data_collection.h"
#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/chest/hero_chest_cart_base_data.h"
#include "game/data/common/event_extension.h"
#include "game/data/keys/analytic_keys.h"
#include "game/data/keys/pool_key.h"
#include "game/data/keys/screen_names.h"
#include "game/data/keys/variable_key.h"
#include "game/data/models/hero_of_day_data_model.h"
#include "game/data/shop/hero_pack_data.h"
#include "game/data/shop/purchase_result.h"
#include "game/data/shop/reward_configs.h"
#include "game/services/abstraction/i_chest_service.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_hero_pack_card.h"
#include "game/services/abstraction/i_hero_service.h"
#include "game/services/abstraction/i_remote_service.h"
#include "game/services/abstraction/i_time_service.h"

namespace Pellory {
namespace {

constexpr std::string_view FREE_REFRESH_TIME = "FREE_REFRESH_TIME";
constexpr std::string_view HERO_PACKS_COLLECTION = "HeroPacksCollection";
// Splits the day's places: indexes 0 to 2 are the first row and those from 3 on the second. The
// row counters, the candidate rules and the pack numbers all depend on it.
constexpr int CARDS_IN_ROW = 3;

struct Deal {
    EChestCardRarity rarity;
    int cardCount;
};

/// One of the day's places: what it deals, and the event and states under which it is reported.
struct Slot {
    Deal deal;
    std::string_view event;
    // Left empty where the event should carry the count alone.
    std::string_view boughtState = {};
    /// Empty where a failure is not reported.
    std::string_view failedState = {};
};

// The position here is the card index, so entries must not be reordered. The first row reports
// both outcomes. The second row names no states, so its purchases are reported by count and its
// failures not at all.
constexpr std::array<Slot, HeroOfDayDataModel::CARD_COUNT> SLOTS{{
    {{EChestCardRarity::Common, 8}, AnalyticKeys::HERO_OF_DAY_S1, AnalyticKeys::AD_DONE, AnalyticKeys::AD_FAIL},
    {{EChestCardRarity::Rare, 8}, AnalyticKeys::HERO_OF_DAY_S2, AnalyticKeys::DONE, AnalyticKeys::NO_GEM},
    {{EChestCardRarity::Epic, 4}, AnalyticKeys::HERO_OF_DAY_S3, AnalyticKeys::DONE, AnalyticKeys::NO_GEM},
    {{EChestCardRarity::Rare, 16}, AnalyticKeys::HERO_OF_DAY_S4},
    {{EChestCardRarity::Epic, 8}, AnalyticKeys::HERO_OF_DAY_S5},
    {{EChestCardRarity::Epic, 32}, AnalyticKeys::HERO_OF_DAY_S6},
}};
// On about half of the deals the first place holds 4 Rare cards instead of its usual 8 Common
// ones.
constexpr Deal LUCKY_FIRST_DEAL{EChestCardRarity::Rare, 4};
constexpr float LUCKY_FIRST_DEAL_CHANCE = 0.5f;

bool Contains(std::span<const std::string> names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

} // namespace

RewardService::RewardService(IPool& pool, IVariableDatabase& variableDatabase, IEvent& event, IHeroService& heroService,
                             IStorage& storage, ICurrencyService& currencyService, ITimeService& timeService,
                             IChestService& chestService, IScreenStack& screenStack, IAnalytic& analytic,
                             IRemoteService& remoteService, Engine& engine)
    : _pool(pool),
      _variableDatabase(variableDatabase),
      _event(event),
      _heroService(heroService),
      _currencyService(currencyService),
      _timeService(timeService),
      _chestService(chestService),
      _screenStack(screenStack),
      _analytic(analytic),
      _remoteService(remoteService),
      _random(engine.Rng()) {
    // The callback sets the pointer that the card methods read, so they must not be called before
    // the model has come.
    storage.LoadingModelAsync<HeroOfDayDataModel>(HeroOfDayDataModel::FILE_NAME, false,
                                                  {this, [this](HeroOfDayDataModel& model) { _dataModel = &model; }});
    ListenToEvent<EEventType::OnPurchaseSucceeded>(event, {this, &RewardService::OnPurchaseSucceeded});
    // The same event that `OnPurchaseSucceeded` sends out below, so a bought pack comes back to
    // this service through here.
    ListenToEvent<EEventType::OnHeroPackBought>(event, {this, &RewardService::OnHeroPackBought});
    ListenToEvent<EEventType::OnScreenOpened>(event, {this, &RewardService::OnScreenOpened});
}

void RewardService::Initialization() {
    // If this object is missing, purchase types read as `None` and gem prices as 0.
    _rewardConfigs = _variableDatabase.GetDataObject<RewardConfigs>(VariableKey::RewardServiceConfigKey);
    if (const auto* packs = _variableDatabase.GetDataObject<DataCollection<HeroPackData>>(HERO_PACKS_COLLECTION)) {
        for (const auto& pack : packs->Items()) {
            // Appends without clearing, so a second call would list the packs twice. The pointers
            // are borrowed from the collection, which must stay alive as long as this list is in
            // use.
            _heroPacks.push_back(pack.get());
        }
    }
}

TimeSpan RewardService::FreeRefreshRemainTime() const {
    return _timeService.RemainTime(FREE_REFRESH_TIME);
}

int RewardService::RefreshPrice() const {
    return _dataModel->RefreshPrice();
}

bool RewardService::CanRefreshCards() const {
    // With no timer yet the refresh is free, so a new player can get a first set of cards.
    return !_timeService.HasKey(FREE_REFRESH_TIME) || FreeRefreshRemainTime() <= TimeSpan();
}

void RewardService::RefreshHeroOfDay() {
    const IScreenItem* topScreen = _screenStack.LastScreen();
    // The badge tells of cards the player has not seen, so it is not lit while their screen is on
    // top. An empty screen stack counts as not seen.
    if (!topScreen || topScreen->ScreenName() != ScreenNames::HERO_OF_DAY) {
        _canShowHeroOfDayBadge = true;
    }
    // Takes back the doublings made by paid refreshes, so the next paid one starts from the first
    // price.
    _dataModel->SetRefreshPrice(HeroOfDayDataModel::FIRST_REFRESH_PRICE);
    ResetFreeRefreshTime();
    CreateNewHeroCards();
}

void RewardService::ResetFreeRefreshTime() {
    const DateTime now = _timeService.UtcNow();
    // The time left until the next UTC midnight: 2 h 30 min at 21:30, and a whole day at exactly
    // 00:00. The clock is read once so that the date and the time belong to the same moment.
    _timeService.RefreshTime(FREE_REFRESH_TIME, now.Date() + TimeSpan::FromDays(1) - now);
}

// Charges and raises the price but deals no cards. Calling `RefreshHeroOfDay` afterwards would set
// the price back and undo the doubling.
EPurchaseResult RewardService::Increase2XRefreshPrice() {
    constexpr int MAX_PRICE = std::numeric_limits<int>::max();
    const int price = RefreshPrice();
    // Tested before anything changes, so a refusal leaves the gems, the price and the counter as
    // they were.
    if (!_currencyService.HaveGem(price)) {
        return EPurchaseResult::NotEnoughGem;
    }
    _currencyService.RemoveGem(price);
    // A price of 50 becomes 100. From 1073741824 on, doubling would overflow an `int`, so the
    // price stops at the largest value.
    _dataModel->SetRefreshPrice(price > MAX_PRICE / 2 ? MAX_PRICE : price * 2);
    _dataModel->SetHeroOfDayRefreshCount(_dataModel->HeroOfDayRefreshCount() + 1);
    AnalyticExtension::CustomEvent(_analytic, AnalyticKeys::HERO_OF_DAY_REFRESH, AnalyticKeys::COUNT,
                                   _dataModel->HeroOfDayRefreshCount());
    return EPurchaseResult::Success;
}

void RewardService::CreateNewHeroCards() {
    // Names dealt so far, passed on as exceptions so that a hero does not appear twice in one set.
    std::vector<std::string> rolled;
    for (int index = 0; index < HeroOfDayDataModel::CARD_COUNT; ++index) {
        // The index is tested first, so a random value is drawn for the first card alone.
        const bool isLucky = index == 0 && _random.Value() < LUCKY_FIRST_DEAL_CHANCE;
        const Deal deal = isLucky ? LUCKY_FIRST_DEAL : SLOTS[index].deal;
        // The second row may also offer heroes that come from hero packs, which the first row
        // shows just to players who own them.
        const Heroes candidates = index < CARDS_IN_ROW ? GetAllCandidateHeroesOfHeroOfDayFirstRow(rolled, deal.rarity)
                                                       : GetAllCandidateHeroesOfHeroOfDaySecondRow(rolled, deal.rarity);
        // The three Epic places need three different Epic heroes, and a lucky first card raises
        // the Rare places from two to three. When a rarity runs out, the place is overwritten with
        // empty data so that the old card does not remain, and the deal goes on.
        if (candidates.empty()) {
            Log::Error("No {} hero is left for card {} of the day", EnumName(deal.rarity), index);
            _dataModel->SetHeroOfDayCardData(index, {});
            continue;
        }
        rolled.push_back(_random.Pick(candidates)->CartName());
        // The last value marks the new card as not purchased.
        _dataModel->SetHeroOfDayCardData(index, {rolled.back(), deal.cardCount, false});
    }
    // Sent once after the loop, so listeners read a complete set and not a mix of old and new
    // cards.
    BroadcastEvent<EEventType::OnHeroOfDayCardsRefreshed>(_event);
}

IRewardService::Heroes RewardService::GetAllCandidateHeroesOfHeroOfDayFirstRow(std::span<const std::string> exceptions,
                                                                               EChestCardRarity rarity) const {
    // Just heroes without a special source are open to all here; others must already be owned.
    return GetCandidates(exceptions, rarity, {EChestCardSource::None});
}

IRewardService::Heroes RewardService::GetAllCandidateHeroesOfHeroOfDaySecondRow(std::span<const std::string> exceptions,
                                                                                EChestCardRarity rarity) const {
    return GetCandidates(exceptions, rarity, {EChestCardSource::None, EChestCardSource::HeroPack});
}

IRewardService::Heroes RewardService::GetCandidates(std::span<const std::string> exceptions, EChestCardRarity rarity,
                                                    std::initializer_list<EChestCardSource> openSources) const {
    // Fetched once before the loop, as the list is searched for many of the heroes.
    const std::vector<std::string> owned = _heroService.OwnedHeroes();
    Heroes candidates;
    for (const HeroChestCartBaseData& hero : _chestService.HeroCardData()) {
        const bool isOpen = std::ranges::find(openSources, hero.ChestCardSource()) != openSources.end();
        // A hero needs the right rarity and must not be in the set yet. Its source must be open,
        // or the player must own it.
        if (hero.Rarity() == rarity && !Contains(exceptions, hero.CartName()) &&
            (isOpen || Contains(owned, hero.CartName()))) {
            // Stores the address of the card and not a copy, so the result is good only while the
            // chest service's cards exist.
            candidates.push_back(&hero);
        }
    }
    return candidates;
}

HeroOfDayCardData RewardService::GetHeroOfDayAt(int index) const {
    return _dataModel->HeroDataAt(index);
}

std::string RewardService::GetHeroOfDayNameByPackageName(std::string_view packName, std::string_view prefix) const {
    // The packs are numbered from 1 along the second row.
    const int number = packName.starts_with(prefix) ? ParseInt(packName.substr(prefix.size())).value_or(0) : 0;
    // Number 1 is card index 3, so number 2 gives 3 + 2 - 1 = 4. Numbers outside 1 to 3 give an
    // empty name instead of reading past the row.
    return number >= 1 && number <= CARDS_IN_ROW ? GetHeroOfDayAt(CARDS_IN_ROW + number - 1).HeroName() : std::string();
}

EPurchaseType RewardService::GetHeroPurchaseTypeAt(int cardIndex) const {
    return _rewardConfigs ? _rewardConfigs->GetRewardHeroItem(cardIndex).CardPurchaseType() : EPurchaseType::None;
}

int RewardService::GetHeroOfDayGemPrice(int cardIndex) const {
    if (!_rewardConfigs) {
        return 0;
    }
    const std::string& key = _rewardConfigs->GetRewardHeroItem(cardIndex).GemPriceRemoteKey();
    // A card without a remote key has no gem price and gives 0, the same answer as missing
    // configs.
    return key.empty() ? 0 : _remoteService.GetIntValue(key);
}

void RewardService::SetHeroOfDayCardPurchaseState(int cardIndex, bool isPurchased) {
    // `at` throws `std::out_of_range` for a wrong index, before a counter or the save model is
    // touched.
    const Slot& slot = SLOTS.at(cardIndex);
    if (isPurchased) {
        // Failed attempts do not count towards the row, though a reported failure does raise the
        // slot's own counter.
        CountRowPurchase(cardIndex);
        AddHeroOfDaySlotCount(slot.event, slot.boughtState, cardIndex);
    } else if (!slot.failedState.empty()) {
        AddHeroOfDaySlotCount(slot.event, slot.failedState, cardIndex);
    }
    // Written for failures too, so a failed attempt leaves the card marked as not purchased.
    _dataModel->SetHeroOfDayCardPurchaseState(cardIndex, isPurchased);
}

void RewardService::CountRowPurchase(int cardIndex) {
    if (cardIndex < CARDS_IN_ROW) {
        // Raised before the report, so the event carries the total with this purchase: the fifth
        // purchase sends 5.
        _dataModel->SetHeroOfDayUpRowBuyCount(_dataModel->HeroOfDayUpRowBuyCount() + 1);
        AnalyticExtension::CustomEvent(_analytic, AnalyticKeys::HERO_OF_DAY_UP_ROW_BUY, AnalyticKeys::COUNT,
                                       _dataModel->HeroOfDayUpRowBuyCount());
    } else {
        _dataModel->SetHeroOfDayDownRowBuyCount(_dataModel->HeroOfDayDownRowBuyCount() + 1);
        AnalyticExtension::CustomEvent(_analytic, AnalyticKeys::HERO_OF_DAY_DOWN_ROW_BUY, AnalyticKeys::COUNT,
                                       _dataModel->HeroOfDayDownRowBuyCount());
    }
}

void RewardService::AddHeroOfDaySlotCount(std::string_view keyName, std::string_view state, int index) {
    // Raised first and then read back, so the count includes this call. Purchases and reported
    // failures of one slot share the counter.
    _dataModel->AddHeroOfDaySlotTapCount(index);
    const int count = _dataModel->HeroOfDaySlotTapCount()[index];
    // An event without a state leaves the parameter out altogether instead of sending an empty
    // one.
    if (state.empty()) {
        AnalyticExtension::CustomEvent(_analytic, keyName, AnalyticKeys::COUNT, count);
    } else {
        AnalyticExtension::CustomEvent(_analytic, keyName, AnalyticKeys::COUNT, count, AnalyticKeys::STATE, state);
    }
}

void RewardService::CheckUnlockHeroOfDayButtonState(bool unlocked) {
    // The flag is kept in the save model, so the unlock is reported once and later calls do
    // nothing.
    if (unlocked && !_dataModel->IconUnlocked()) {
        _dataModel->SetIconUnlocked(true);
        AnalyticExtension::CustomEvent(_analytic, AnalyticKeys::HERO_HUD_ICON, AnalyticKeys::STATE,
                                       AnalyticKeys::PRODUCT_UNLOCK);
    }
}

void RewardService::OnScreenOpened(std::string_view screenName) {
    if (screenName == ScreenNames::HERO_OF_DAY) {
        // Opening the screen counts as seeing the cards. The badge comes back with the next
        // `RefreshHeroOfDay` that runs while another screen is on top.
        _canShowHeroOfDayBadge = false;
    }
}

const ChestCardBaseData* RewardService::GetRandomCart(const ChestCardData& cartData) {
    return _chestService.GetRandomCart(_heroService.OwnedHeroes(), cartData);
}

// Takes the first match in the order of the chest service's cards, so the result stays the same
// until that hero is owned. Null means that the player owns all heroes of the rarity.
const HeroChestCartBaseData* RewardService::GetFirstNotOwnedHeroCard(EChestCardRarity rarity) const {
    const std::vector<std::string> owned = _heroService.OwnedHeroes();
    for (const HeroChestCartBaseData& hero : _chestService.HeroCardData()) {
        if (hero.Rarity() == rarity && !Contains(owned, hero.CartName())) {
            return &hero;
        }
    }
    return nullptr;
}

const HeroChestCartBaseData* RewardService::GetRandomHero(EChestCardRarity rarity) const {
    // Other rarities get null at once, even though Common heroes may serve as a fallback below.
    if (rarity != EChestCardRarity::Rare && rarity != EChestCardRarity::Epic) {
        return nullptr;
    }
    // Rare looks among Rare, then Epic, then Common heroes. Epic looks at its own rarity twice,
    // which changes nothing, and then at Common. The choice follows card order and draws no random
    // number.
    for (const EChestCardRarity tried : {rarity, EChestCardRarity::Epic, EChestCardRarity::Common}) {
        if (const HeroChestCartBaseData* hero = GetFirstNotOwnedHeroCard(tried)) {
            return hero;
        }
    }
    return nullptr;
}

int RewardService::GetHeroPackIndexByPackName(std::string_view packName) const {
    // The projection compares the pack's name through the stored pointer. The position found is
    // the pack's index, and -1 stands for an unknown name.
    const auto found = std::ranges::find(_heroPacks, packName, &HeroPackData::PackName);
    return found != _heroPacks.end() ? static_cast<int>(found - _heroPacks.begin()) : -1;
}

const HeroPackData* RewardService::GetHeroPackDataByItemPackName(std::string_view packName) const {
    const int index = GetHeroPackIndexByPackName(packName);
    return index >= 0 ? _heroPacks[index] : nullptr;
}

std::string RewardService::GetHeroPackNameByIndex(int index) const {
    // Accepts an index from outside, including the -1 that the searches return, and answers it
    // with an empty name.
    return index >= 0 && index < std::ssize(_heroPacks) ? _heroPacks[index]->PackName() : std::string();
}

const HeroPackData* RewardService::GetHeroTeam(std::string_view heroName) const {
    // If a hero belongs to several packs, the first one in the list is returned.
    const auto found = std::ranges::find_if(
        _heroPacks, [&](const HeroPackData* pack) { return Contains(pack->HeroesChestCardData(), heroName); });
    return found != _heroPacks.end() ? *found : nullptr;
}

// Wraps around the end, so the result can be smaller than the start index. With 5 packs and a
// start of 3 the order is 3, 4, 0, 1, 2. A negative start counts as 0, and -1 means that no pack
// is left to buy.
int RewardService::GetFirstHeroPackNameGreaterThanOrEqualTo(int startIndex) const {
    const int count = static_cast<int>(_heroPacks.size());
    // With no packs the loop body does not run, so the remainder is not taken by zero.
    for (int step = 0; step < count; ++step) {
        const int index = (std::max(startIndex, 0) + step) % count;
        if (!_heroService.HasHeroPack(*_heroPacks[index])) {
            return index;
        }
    }
    return -1;
}

void RewardService::CreateHeroPackCards(SceneObject& parent) {
    // The list is rebuilt from nothing, so it describes the cards of the latest call.
    _heroPackCards.clear();
    for (const HeroPackData* pack : _heroPacks) {
        // Packs already owned get no card, so card positions do not match pack indexes.
        if (_heroService.HasHeroPack(*pack)) {
            continue;
        }
        // If the pool gives no card, this pack is left out and the rest are still made.
        if (auto* card = _pool.GetGameBehavior<IHeroPackCard>(PoolKey::HeroPackCard)) {
            card->SetTransformProperties(parent, Vector2(0), Vector2(1));
            card->SetData(*pack);
            _heroPackCards.emplace_back(card);
        }
    }
}

void RewardService::HeroPackCardsOnShow() {
    for (const Handle<IHeroPackCard>& card : _heroPackCards) {
        // A handle can be empty because its pack was bought after the cards were made, or because
        // the card is gone.
        if (card) {
            card->OnShow();
        }
    }
}

void RewardService::OnPurchaseSucceeded(const IPurchaseResult& result) {
    // Purchases of other kinds also arrive here. A name that matches no pack is ignored.
    if (const HeroPackData* pack = GetHeroPackDataByItemPackName(result.PackName())) {
        BroadcastEvent<EEventType::OnHeroPackBought>(_event, *pack);
    }
}

void RewardService::OnHeroPackBought(const HeroPackData& heroPack) {
    // Taken by reference so that clearing the handle changes the list itself and not a copy.
    for (Handle<IHeroPackCard>& card : _heroPackCards) {
        if (card && card->ProductPackName() == heroPack.PackName()) {
            _pool.AddGameBehavior(*card);
            // The card may be reused by the pool, so the list must let go of it or
            // `HeroPackCardsOnShow` would still call it. The entry is emptied and not erased,
            // which keeps the running loop valid.
            card = nullptr;
        }
    }
    // Counts packs of all teams together; the team's name goes into the event beside that total.
    _dataModel->SetHeroSetPackageBuyCount(_dataModel->HeroSetPackageBuyCount() + 1);
    AnalyticExtension::CustomEvent(_analytic, AnalyticKeys::HERO_SET_PACKAGE, AnalyticKeys::NAME, heroPack.TeamName(),
                                   AnalyticKeys::COUNT, _dataModel->HeroSetPackageBuyCount());
}

} // namespace Pellory
