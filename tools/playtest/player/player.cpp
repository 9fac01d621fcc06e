/*
 * Plays one restaurant like a person and measures the waits between purchases. Play looks at the
 * game several times a second, and Look picks an action by what lies on top: a payment sheet, the
 * tutorial's hand, an open screen or the bare restaurant. Buying takes more than one look:
 * LookAround opens a screen, and a later look uses it through UseScreen or dismisses it. What to
 * buy is left to the shopper, while NotePurchases detects what was bought by comparing the game's
 * state.
 */
#include "tools/playtest/player/player.h"

#include "engine/scene/engine.h"
#include "game/data/chest/hero_chest_cart_base_data.h"
#include "game/data/config/retaurant_configuration.h"
#include "game/scene/environment/investor.h"
#include "game/scene/environment/tip.h"
#include "game/scene/production/food_maker_group.h"
#include "game/scene/production/gift_box.h"
#include "game/services/abstraction/i_advertise_service.h"
#include "game/services/abstraction/i_chest_screen.h"
#include "game/services/abstraction/i_chest_service.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_decoration_service.h"
#include "game/services/abstraction/i_food_service.h"
#include "game/services/abstraction/i_gameplay_service.h"
#include "game/services/abstraction/i_hero_service.h"
#include "game/services/abstraction/i_idle_income_screen.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_loading_screen.h"
#include "game/services/abstraction/i_restaurants_service.h"
#include "game/services/abstraction/i_upgrade_service.h"
#include "game/services/abstraction/i_user_interface_service.h"
#include "game/services/tutorial/tutorial_canvas.h"
#include "game/ui/cards/select_hero_card.h"
#include "game/ui/cards/select_hero_screen.h"
#include "game/ui/hud/boost_button.h"
#include "game/ui/hud/hero_slot.h"
#include "game/ui/hud/main_menu_footer.h"
#include "game/ui/hud/main_menu_screen.h"
#include "game/ui/hud/menu_chest_offer.h"
#include "game/ui/popups/food_maker_unlock_screen.h"
#include "game/ui/popups/food_maker_upgrade_screen.h"
#include "game/ui/popups/invenstor_offer_screen.h"
#include "game/ui/popups/renovate_pop_up.h"
#include "game/ui/popups/upgrade_item.h"
#include "game/ui/popups/upgrade_screen.h"
#include "game/ui/shop/pack_offers_result_screen.h"
#include "platform/local/store/payment_sheet.h"
#include "tools/playtest/game_state.h"
#include "tools/playtest/playtest_session.h"

namespace Pellory {
namespace {

// Also the time that a tapped button has to take effect before the next decision.
constexpr double SECONDS_BETWEEN_LOOKS = 0.25;
constexpr double SECONDS_BETWEEN_ROUNDS = 8.0;
/// How long the player saves up without buying anything else.
constexpr double PATIENCE_SECONDS = 20.0;
/// Longer than the pause before a held button repeats.
constexpr double LONGEST_IDLE_HOLD = 0.6;
constexpr double BOOST_RESERVE_SECONDS = 30.0;

/// The buttons that leave a screen at no cost, the most fitting first.
constexpr std::string_view WAYS_OUT[] = {"collectButton", "closeButton",   "cancelButton", "confirmButton",
                                         "okButton",      "successButton", "failButton"};

// Most of the scene is closed screens and pooled objects, which need no look.
template <class T>
void CollectRunning(const SceneObject& object, std::vector<Handle<T>>& running) {
    // Gathers handles rather than pointers, because callers tap between entries, and the frames
    // that pass may destroy objects found earlier.
    if (T* behaviour = object.GetBehaviour<T>(); behaviour && behaviour->IsRunning()) {
        running.emplace_back(behaviour);
    }
    for (const std::unique_ptr<SceneObject>& child : object.Children()) {
        if (child->IsActiveSelf()) {
            CollectRunning(*child, running);
        }
    }
}

template <class T>
std::vector<Handle<T>> RunningBelow(const SceneObject& object) {
    std::vector<Handle<T>> running;
    CollectRunning(object, running);
    return running;
}

/// The store's own, which lies above the game's screens.
const SceneObject* OpenPaymentSheet(Engine& engine) {
    for (const std::unique_ptr<SceneObject>& object : engine.Root().Children()) {
        if (object->IsActiveSelf() && object->GetBehaviour<PaymentSheet>()) {
            return object.get();
        }
    }
    return nullptr;
}

} // namespace

Player::Player(PlaytestSession& session, Hands& hands, bool watchesAds)
    : _session(session), _hands(hands), _watchesAds(watchesAds), _shopper(session.Game().Services(), watchesAds) {
    // Fills in the service members. They cannot be used before this call, so the first restaurant
    // is read after it.
    session.Game().Services().SetProperties(_advertise, _chests, _currency, _decorations, _foods, _heroes, _levels,
                                            _restaurants, _screens, _upgrades, _interface, _gameplay, _tutorial);
    _firstRestaurant = _levels->ActiveLevelIndex();
}

PlayReport Player::Play() {
    // Sets the baseline before the first action, so that what a loaded save already owns does not
    // count as a purchase.
    NotePurchases();
    while (!_hands.IsTimeUp() && !HasMovedOn()) {
        Look();
        NotePurchases();
        _hands.Wait(SECONDS_BETWEEN_LOOKS);
    }
    // The last wait has no purchase to end it, so it is noted here. It counts only if the player
    // is still in the first restaurant with something left to buy; otherwise idle time after the
    // last purchase would pass for waiting.
    if (_levels->ActiveLevelIndex() == _firstRestaurant && IsLevelLoaded() && _shopper.IsAnythingOnSale()) {
        NoteWait();
    }
    return _report;
}

// Does at most one thing, since whatever it does can change which screen is on top. While the game
// loads, it does nothing.
void Player::Look() {
    auto* top = dynamic_cast<BaseScreenItem*>(_screens->LastScreen());
    if (!top || top->ScreenName() == ILoadingScreen::SCREEN_NAME) {
        return;
    }
    if (const SceneObject* sheet = OpenPaymentSheet(_session.GetEngine())) {
        // Comes first because the sheet covers the screens, which could not be tapped beneath it.
        Dismiss(*sheet);
    } else if (_tutorial->Target()) {
        // The pointer is set in a started game whenever the tutorial has a target, which has just
        // been checked.
        _hands.TapAt(*GameState::Of(_session).pointer);
    } else if (_screens->OpenScreenCount() > 1) {
        // A screen that has no use right now is closed, or it would stay in the way of the
        // restaurant.
        if (!IsLevelLoaded() || !UseScreen(*top)) {
            Dismiss(top->Object());
        }
    } else if (IsLevelLoaded()) {
        // The cast is to a reference and throws if the only open screen is not the main menu.
        LookAround(dynamic_cast<MainMenuScreen&>(*top));
    }
}

bool Player::IsLevelLoaded() const {
    return _levels->CurrentLevelConfigurationData() != nullptr;
}

// The index can change before the new level is there, so the level must be loaded and the loading
// screen gone as well.
bool Player::HasMovedOn() const {
    return _levels->ActiveLevelIndex() != _firstRestaurant && IsLevelLoaded() &&
           !_screens->IsScreenInList(ILoadingScreen::SCREEN_NAME);
}

// Sums up what is owned in one number that rises with each purchase. Levels 3 and 2 with 4
// upgrades still available give 5 - 4 = 1; one more level gives 6 - 4 = 2, and one upgrade bought
// gives 5 - 3 = 2. Several purchases between two calls count as one.
void Player::NotePurchases() {
    std::optional<int> belongings;
    if (_levels->ActiveLevelIndex() == _firstRestaurant) {
        // Leaves the last number as it is, so that the comparison resumes once the level is
        // loaded.
        if (!IsLevelLoaded()) {
            return;
        }
        belongings = -_upgrades->GetAvailableUpgradesCount();
        for (const FoodMakerBaseData& maker : _levels->CurrentLevelConfigurationData()->FoodCreatorBaseDatas()) {
            *belongings += _upgrades->GetFoodMakerLevel(maker.FoodType());
        }
        _report.coinUpgradesLeft = _shopper.CoinItemsLeft();
    }
    // The renovation counts as the last purchase.
    const std::optional<int> before = std::exchange(_belongings, belongings);
    // In the next restaurant the number is empty, which differs from the last one exactly once.
    // From then on nothing more is noted.
    if (before && before != belongings) {
        // Must come before the time of the last purchase is overwritten, as the wait is measured
        // from it.
        NoteWait();
        _report.lastPurchaseSeconds = _hands.SecondsPlayed();
    }
}

void Player::NoteWait() {
    const double wait = _hands.SecondsPlayed() - _report.lastPurchaseSeconds;
    _report.longestWaitSeconds = std::max(_report.longestWaitSeconds, wait);
}

std::optional<Purchase> Player::WantedPurchase() const {
    // Tells the shopper whether patience has run out, so the answer can change with time alone,
    // even when nothing in the game has.
    return _shopper.Choose(_hands.SecondsPlayed() - _report.lastPurchaseSeconds > PATIENCE_SECONDS);
}

bool Player::WantsAd() const {
    return _watchesAds && _advertise->IsAdAvailable();
}

bool Player::CanRenovate() const {
    // An ad stands in the way only when these three hold together. A player who watches none then
    // cannot renovate.
    const bool needsAd =
        _restaurants->NeedsRewardedAdToRenovate() && _advertise->HasRewardedAdOnRenovate() && _advertise->HasExtraAd();
    return _gameplay->CurrentGameplayType() == EGamplayType::Normal && _levels->NextLevelBaseData() &&
           _restaurants->CanRenovate().AreMet() && (!needsAd || WantsAd());
}

// Tries the actions in order of preference and stops at the first that succeeds. Shopping comes
// last, so boxes, chests, heroes and boosts are not left lying while there are coins to spend.
void Player::LookAround(const MainMenuScreen& headUpDisplay) {
    if (CanRenovate() && _hands.Tap(headUpDisplay.Footer().RenovateButtonPoint())) {
        return;
    }
    if (!OpenBox() && !OpenChest(headUpDisplay) && !OpenHeroSlot(headUpDisplay) && !TakeBoost(headUpDisplay) &&
        !MakeRound()) {
        GoShopping(headUpDisplay);
    }
}

// More devices bought than makers standing means that one is still in its box: 5 bought and 4
// standing, for example. The count spares a walk through the scene at most looks.
bool Player::OpenBox() {
    int bought = 0;
    for (const EFoodType food : _foods->AllAvailableFoodType()) {
        bought += _upgrades->GetFoodMakerDeviceCount(food);
    }
    return bought > std::ssize(_foods->FoodMakers()) &&
           std::ranges::any_of(RunningBelow<GiftBox>(_session.GetEngine().Root()), [this](const Handle<GiftBox>& box) {
               return box && _hands.ScrollAndTap(box->Object());
           });
}

bool Player::OpenChest(const MainMenuScreen& headUpDisplay) {
    return _chests->ChestCount() > 0 && _chests->IsChestOfferUnlocked() &&
           _hands.Tap(headUpDisplay.Object().GetBehaviourInChildren<MenuChestOffer>()->Object());
}

bool Player::OpenHeroSlot(const MainMenuScreen& headUpDisplay) {
    // Buying a new slot goes before filling an empty one. ChooseHero asks the same two questions
    // in the same order once the screen is open.
    const std::optional<int> slot = SlotToBuy() ? SlotToBuy() : SlotForAHero();
    // The slot's number serves as the position of its button among those in the menu, and at()
    // throws if there is none.
    return slot && _hands.Tap(headUpDisplay.Object().GetBehavioursInChildren<HeroSlot>().at(*slot)->HeroIconObject());
}

bool Player::TakeBoost(const MainMenuScreen& headUpDisplay) {
    // With 45 seconds of boost left the button is ignored, with 20 it is tapped, so that one boost
    // follows another with little gap.
    return WantsAd() && _interface->Is2xButtonUnlocked() &&
           _decorations->GetPowerUp2XRemainTime().TotalSeconds() < BOOST_RESERVE_SECONDS &&
           _hands.Tap(headUpDisplay.Object().GetBehaviourInChildren<BoostButton>()->Object());
}

// Visits the tips and investors in the scene, which may take much scrolling, so it happens only
// now and then.
bool Player::MakeRound() {
    if (_hands.SecondsPlayed() < _nextRound) {
        return false;
    }
    SceneObject& scene = _session.GetEngine().Root();
    bool hasActed = false;
    if (_restaurants->HasTip()) {
        for (const Handle<Tip>& tip : RunningBelow<Tip>(scene)) {
            // The tap stands left of the "or" on purpose: the other way round, the first success
            // would keep the remaining tips from being tapped.
            hasActed = (tip && _hands.ScrollAndTap(tip->Object())) || hasActed;
        }
    }
    if (WantsAd()) {
        for (const Handle<Investor>& investor : RunningBelow<Investor>(scene)) {
            hasActed = (investor && _hands.ScrollAndTap(investor->Object())) || hasActed;
        }
    }
    // Counted from the end of the round, so that a long one is still followed by a full pause.
    _nextRound = _hands.SecondsPlayed() + SECONDS_BETWEEN_ROUNDS;
    return hasActed;
}

bool Player::GoShopping(const MainMenuScreen& headUpDisplay) {
    // The level is checked again, because the attempts before this one may have let frames pass.
    const std::optional<Purchase> purchase = IsLevelLoaded() ? WantedPurchase() : std::nullopt;
    if (!purchase) {
        return false;
    }
    if (purchase->kind == Purchase::EKind::Item) {
        return _hands.Tap(headUpDisplay.Footer().GetUpgradeButtonPoint());
    }
    // Levels and unlocks both start at the food maker itself; the tap opens its popup, and the
    // purchase is made there.
    for (const Handle<FoodMakerGroup>& group : RunningBelow<FoodMakerGroup>(_session.GetEngine().Root())) {
        if (group->FoodType() == purchase->food) {
            return _hands.ScrollAndTap(group->TutorialPoint());
        }
    }
    return false;
}

// Gives true when the screen was put to use and may stay open. False makes Look dismiss it.
bool Player::UseScreen(BaseScreenItem& screen) {
    const std::string_view name = screen.ScreenName();
    if (const auto* popup = dynamic_cast<FoodMakerUpgradeScreen*>(&screen)) {
        return BuyLevels(*popup);
    }
    if (const auto* popup = dynamic_cast<FoodMakerUnlockScreen*>(&screen)) {
        // Unlocks whenever the coins suffice, without asking the shopper again.
        return _currency->HaveCoin(_foods->GetFoodMakerUnlockPrice(popup->FoodType())) &&
               _hands.Tap(popup->ButtonTransform());
    }
    if (const auto* popup = dynamic_cast<RenovatePopUp*>(&screen)) {
        return CanRenovate() && _hands.Tap(popup->RenovateButtonPoint());
    }
    if (name == UpgradeScreen::SCREEN_NAME) {
        return BuyItem(screen.Object());
    }
    if (const auto* selection = dynamic_cast<SelectHeroScreen*>(&screen)) {
        return ChooseHero(*selection);
    }
    // Both close by a tap anywhere.
    if (name == IChestScreen::SCREEN_NAME || name == PackOffersResultScreen::SCREEN_NAME) {
        _hands.Tap(screen.Object());
        // True even if the tap missed: these screens need no search for a closing button, and the
        // next look taps again.
        return true;
    }
    if (name == InvenstorOfferScreen::SCREEN_NAME) {
        return WantsAd() && _hands.TapPart(screen.Object(), "watchAdButton");
    }
    return name == IIdleIncomeScreen::SCREEN_NAME && WantsAd() && _hands.TapPart(screen.Object(), "adOfferButton");
}

// Buys by holding the button, for as long as levels keep coming and the shopper finds another one
// worthwhile.
bool Player::BuyLevels(const FoodMakerUpgradeScreen& popup) {
    const EFoodType food = popup.FoodType();
    const std::optional<Purchase> purchase = WantedPurchase();
    const bool isChosen = purchase && purchase->kind == Purchase::EKind::Level && purchase->food == food;
    if (!isChosen && !_shopper.IsWorthAnotherLevel(food)) {
        return false;
    }
    int level = _upgrades->GetFoodMakerLevel(food);
    return _hands.HoldWhile(popup.ButtonTransform(), [&] {
        const int levelBefore = std::exchange(level, _upgrades->GetFoodMakerLevel(food));
        if (level == levelBefore) {
            // Without a new level, the button is held only until 0.6 seconds after the last
            // purchase. If that was 5 seconds ago, the button is let go at once, as in a tap. If
            // the tap buys a level, Play notes it, and the next look, a quarter of a second later,
            // can hold on until the button repeats.
            return _hands.SecondsPlayed() - _report.lastPurchaseSeconds < LONGEST_IDLE_HOLD;
        }
        // Noted during the hold, so that each level counts at its own time and the limit on idle
        // holding starts afresh.
        NotePurchases();
        return _shopper.IsWorthAnotherLevel(food);
    });
}

// Asks the shopper anew, since the best purchase may have changed after the list was opened. If it
// is no longer an item, the list gets closed.
bool Player::BuyItem(SceneObject& list) {
    const std::optional<Purchase> purchase = WantedPurchase();
    if (!purchase || purchase->kind != Purchase::EKind::Item) {
        return false;
    }
    // A row bears its item's position as its name, and shows one button.
    for (const Handle<UpgradeItem>& row : RunningBelow<UpgradeItem>(list)) {
        if (row->Object().Name() == std::to_string(purchase->itemIndex)) {
            return _hands.ScrollAndTap(row->Object());
        }
    }
    return false;
}

bool Player::ChooseHero(const SelectHeroScreen& screen) {
    SceneObject& selection = screen.Object();
    if (screen.SlotIndex() == SlotToBuy()) {
        // Gems are tried first; the ad is the fallback when that button cannot be tapped.
        return _hands.TapPart(selection, "buyWithGemButton") ||
               (WantsAd() && _hands.TapPart(selection, "watchAdButton"));
    }
    if (screen.SlotIndex() == SlotForAHero()) {
        // The hero is picked again here, as another may have become ready since the slot was
        // tapped.
        const std::string hero = BestReadyHero();
        for (const Handle<SelectHeroCard>& card : RunningBelow<SelectHeroCard>(selection)) {
            if (card->HeroCardData()->CartName() == hero) {
                return _hands.ScrollAndTap(card->SelectButton().Object());
            }
        }
    }
    return false;
}

void Player::Dismiss(const SceneObject& screen) {
    for (const std::string_view name : WAYS_OUT) {
        // Find skips names that the screen lacks before the costlier search for a point. A button
        // that exists but cannot be reached gives way to the next name, and if none works, a later
        // look tries again.
        if (screen.Find(name) && _hands.TapPart(screen, name)) {
            return;
        }
    }
}

std::optional<int> Player::SlotForAHero() const {
    for (int slot = 0; slot < HERO_SLOT_COUNT; ++slot) {
        if (_heroes->GetHeroSlotState(slot, _restaurants->HeroableCount()).State() == EHeroSlotState::ReadyToUse &&
            !_heroes->IsHeroActive(_heroes->GetActiveHeroName(slot))) {
            // Ends at the first free slot either way: without a ready hero no other slot could be
            // filled.
            return BestReadyHero().empty() ? std::nullopt : std::optional(slot);
        }
    }
    return std::nullopt;
}

// None unless the player can pay right now, so that the slot is not opened in vain over and over.
std::optional<int> Player::SlotToBuy() const {
    const HeroSlotState offer = _heroes->GetAddSlotButtonState(_restaurants->HeroableCount());
    const bool canPay = (offer.State() == EHeroSlotState::UnlockWithGem && _currency->HaveGem(offer.GemsNeeded())) ||
                        (offer.State() == EHeroSlotState::UnlockWithAd && WantsAd());
    return canPay ? std::optional(_heroes->GetPurchasableSlotIndex(_restaurants->HeroableCount())) : std::nullopt;
}

std::string Player::BestReadyHero() const {
    std::vector<std::string> ready = _heroes->OwnedHeroes();
    std::erase_if(ready,
                  [this](const std::string& hero) { return _heroes->GetHeroState(hero).state != EHeroState::Ready; });
    // Pairs compare by their first part, so a hero that raises income beats one that merely
    // affects everything: (true, false) is above (false, true). Among equals the first owned wins.
    const auto best = std::ranges::max_element(ready, {}, [this](const std::string& hero) {
        return std::pair(_heroes->GetPowerupEffect(hero) == EPowerupEffect::Income, _heroes->HasPowerupAffectAll(hero));
    });
    // An empty name means that no hero is ready, which SlotForAHero relies on.
    return best != ready.end() ? *best : std::string();
}

} // namespace Pellory
