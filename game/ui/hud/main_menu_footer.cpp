/*
 * Runs the HUD buttons that open other screens, and decides which of them show and which carry a
 * badge. Configure finds the parts, then Initialization fetches the services, subscribes to events
 * and binds the taps; both must have run before OnShow. Loading a level sets the visibility of the
 * buttons from the unlock flags, the level index and the gameplay type, and a device upgrade can
 * reveal one more. Coin and card events drive the upgrade badges, while the shop badge is polled
 * by an update task.
 */
#include "game/ui/hud/main_menu_footer.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/core/task/i_update_task.h"
#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/chest/hero_chest_cart_base_data.h"
#include "game/data/common/coin_currency.h"
#include "game/data/common/event_extension.h"
#include "game/data/config/retaurant_configuration.h"
#include "game/data/keys/analytic_keys.h"
#include "game/services/abstraction/i_chest_service.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_decoration_service.h"
#include "game/services/abstraction/i_gameplay_service.h"
#include "game/services/abstraction/i_gift_service.h"
#include "game/services/abstraction/i_hero_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_reminder_service.h"
#include "game/services/abstraction/i_restaurants_service.h"
#include "game/services/abstraction/i_reward_service.h"
#include "game/services/abstraction/i_upgrade_data_item.h"
#include "game/services/abstraction/i_upgrade_service.h"
#include "game/services/abstraction/i_user_interface_service.h"
#include "game/ui/cards/cards_collection_screen.h"
#include "game/ui/cards/decoration_info_screen.h"
#include "game/ui/hud/boost_button.h"
#include "game/ui/hud/renovate_button.h"
#include "game/ui/popups/renovate_pop_up.h"
#include "game/ui/popups/restaurants_map.h"
#include "game/ui/popups/upgrade_screen.h"
#include "game/ui/shop/hero_of_day_screen.h"
#include "game/ui/shop/shop_screen.h"

namespace Pellory {

namespace {

// The level from which a food maker has to be upgraded for each button to appear.
constexpr int UPGRADE_BUTTON_LEVEL = 2;
// The renovate button also waits for normal gameplay; reaching the level during a festival does
// not reveal it.
constexpr int RENOVATE_BUTTON_LEVEL = 15;
// The level is compared with "at least", so a device that passes 17 without stopping there still
// counts.
constexpr int BOOST_BUTTON_LEVEL = 17;

} // namespace

// Looks the parts up once and keeps the pointers. The other methods use them without a null check,
// so the paths here must match the scene.
void MainMenuFooter::Configure(const JsonView&) {
    _bar = Part("bar");
    _backToMainLevelButton = Part<Button>("backToMainLevelButton");
    _upgradeButton = Part<Button>("upgradeButton");
    _cardsButton = Part<Button>("cardsButton");
    _shopButton = Part<Button>("shopButton");
    _mapButton = Part<Button>("mapButton");
    _heroOfDayButton = Part<Button>("heroOfDayButton");
    _selectDecorationButton = Part<Button>("selectDecorationButton");
    _2xButton = Part<BoostButton>("2xButton");
    _renovateButton = Part<RenovateButton>("renovateButton");
    _renovateImage = Part<Image>("renovateButton/icon");
    // The same part as _upgradeButton, seen through its Animation behaviour.
    _upgradeButtonAnimation = Part<Animation>("upgradeButton");
    _canUpgradeBadge = Part("upgradeButton/badge");
    _upgradeCardBadge = Part("cardsButton/badge");
    _decorationBadge = Part("selectDecorationButton/badge");
    _heroOfDayBadge = Part("heroOfDayButton/badge");
    _shopBadge = Part("shopButton/badge");
}

// The services come first, because the subscriptions dereference _event and BindButtons hands on
// _levelService and _event.
void MainMenuFooter::Initialization(IServiceProvider& services) {
    services.SetProperties(_gameplayService, _screenStack, _chestService, _decorationService, _restaurantsService,
                           _upgradeService, _levelService, _heroService, _event, _userInterfaceService, _analytic,
                           _currencyService, _giftService, _rewardService);
    ListenToEvent<EEventType::OnCoinValueChanged>(*_event, {this, &MainMenuFooter::OnCoinValueChanged});
    ListenToEvent<EEventType::OnLoadLevelDone>(*_event, {this, &MainMenuFooter::OnLoadLevelDone});
    ListenToEvent<EEventType::OnDeviceUpgraded>(*_event, {this, &MainMenuFooter::OnDeviceUpgraded});
    ListenToEvent<EEventType::OnCardsChanged>(*_event, {this, &MainMenuFooter::OnCardsChanged});
    ListenToEvent<EEventType::OnHeroOfDayCardsRefreshed>(*_event, {this, &MainMenuFooter::RefreshHeroOfDayBadge});
    services.GetRequiredService<IUpdateTask>().RegisterUpdateTask({this, &MainMenuFooter::UpdateTask});
    BindButtons(services);
    // Sets the card badge once by hand, since the event only tells of later changes.
    OnCardsChanged();
}

// Needs the parts from Configure and the services from Initialization. Plain screen changes are
// bound as lambdas; taps that also report to analytics have handlers of their own.
void MainMenuFooter::BindButtons(IServiceProvider& services) {
    _upgradeButton->Clicked.Add({this, [this] { Open(UpgradeScreen::SCREEN_NAME); }});
    _selectDecorationButton->Clicked.Add({this, [this] { Open(DecorationInfoScreen::SCREEN_NAME); }});
    _mapButton->Clicked.Add({this, [this] { Open(RestaurantsMap::SCREEN_NAME, EPreviousScreenAct::Queue); }});
    _shopButton->Clicked.Add({this, &MainMenuFooter::OnShopButtonClicked});
    _cardsButton->Clicked.Add({this, &MainMenuFooter::OnCardsButtonClicked});
    _heroOfDayButton->Clicked.Add({this, &MainMenuFooter::OnHeroOfDayButtonClicked});
    _backToMainLevelButton->Clicked.Add({this, &MainMenuFooter::OnBackToMainLevelClicked});
    _2xButton->Initialization(services);
    // The renovate button receives its tap action from here, so that the pop-up opens through the
    // same Open as the other screens.
    _renovateButton->Initialize(services.GetRequiredService<IReminderService>(), *_levelService, *_event,
                                {this, [this] { Open(RenovatePopUp::SCREEN_NAME); }});
}

// Brings up to date what may have changed while the display was away. The decoration badge is set
// nowhere else, so a decoration gained while the display is up is marked at the next showing.
void MainMenuFooter::OnShow() {
    _renovateImage->SetSprite(_restaurantsService->CurrentRestaurantIcon());
    _2xButton->OnShow();
    OnCardsChanged();
    _decorationBadge->SetActive(_decorationService->HaveAnyNewDecoration());
    RefreshHeroOfDayBadge();
}

SceneObject& MainMenuFooter::GetUpgradeButtonPoint() const {
    return _upgradeButton->Object();
}

SceneObject& MainMenuFooter::RenovateButtonPoint() const {
    return _renovateButton->Object();
}

SceneObject& MainMenuFooter::MapButtonPoint() const {
    return _mapButton->Object();
}

// The one way from here to the screen stack. The previous screen's treatment defaults to None; the
// map and the hero of the day ask for Queue instead.
void MainMenuFooter::Open(std::string_view screenName, EPreviousScreenAct previousScreenAct) {
    _screenStack->ShowScreen(screenName, ECanvasType::ScreenCanvas, previousScreenAct);
}

// Builds the key from the tapped button and the active level index, so taps are told apart by
// level.
void MainMenuFooter::ReportTap(std::string_view key) const {
    AnalyticExtension::CustomEvent(*_analytic, AnalyticKeys::CreateKeyHud(key, _levelService->ActiveLevelIndex()));
}

void MainMenuFooter::OnShopButtonClicked() {
    Open(ShopScreen::SCREEN_NAME);
    ReportTap(AnalyticKeys::SHOP_TAP);
}

void MainMenuFooter::OnCardsButtonClicked() {
    Open(CardsCollectionScreen::SCREEN_NAME);
    ReportTap(AnalyticKeys::CARDS_TAP);
}

// Reports under a fixed key with a state, without the level index that ReportTap adds.
void MainMenuFooter::OnHeroOfDayButtonClicked() {
    Open(HeroOfDayScreen::SCREEN_NAME, EPreviousScreenAct::Queue);
    AnalyticExtension::CustomEvent(*_analytic, AnalyticKeys::HERO_HUD_ICON, AnalyticKeys::STATE, AnalyticKeys::TAP);
}

// Only announces the wish to go back; the change of level is left to whoever listens to the event.
void MainMenuFooter::OnBackToMainLevelClicked() {
    using namespace AnalyticKeys::Festival;
    BroadcastEvent<EEventType::OnBackToMainLevel>(*_event);
    AnalyticExtension::CustomEvent(*_analytic, FESTIVAL_STATE, START, START, BACK, BACK);
}

// Works out the visibility of every button anew, because the level, the gameplay type and the
// unlock flags all bear on it. For example, at index 0 the cards, shop, map and decoration buttons
// are hidden whatever the mode, and at index 3 in a festival the cards and shop show but the map
// does not.
void MainMenuFooter::OnLoadLevelDone() {
    const EGamplayType mode = _gameplayService->CurrentGameplayType();
    const bool isPastFirst = _levelService->ActiveLevelIndex() > 0;
    const bool showsHeroOfDay = _userInterfaceService->CanShowHeroOfDayButton();
    const RetaurantConfiguration* level = _levelService->CurrentLevelConfigurationData();

    _renovateButton->SetActive(_userInterfaceService->IsRenovateButtonUnlocked() && mode == EGamplayType::Normal);
    _renovateImage->SetSprite(_restaurantsService->CurrentRestaurantIcon());
    _2xButton->SetActive(_userInterfaceService->Is2xButtonUnlocked());
    _cardsButton->SetActive(isPastFirst);
    _shopButton->SetActive(isPastFirst);
    _mapButton->SetActive(isPastFirst && mode == EGamplayType::Normal);
    // The configuration may be null, which hides the button just as a level without decoration
    // does.
    _selectDecorationButton->SetActive(isPastFirst && level && level->HasDecoration());
    _upgradeButton->SetActive(_userInterfaceService->IsUpgradeButtonUnlocked());
    _backToMainLevelButton->SetActive(mode == EGamplayType::Festival);
    _heroOfDayButton->SetActive(showsHeroOfDay);
    // Must follow the SetActive calls above, as RefreshBar reads the buttons' own active state.
    RefreshBar();

    _rewardService->CheckUnlockHeroOfDayButtonState(showsHeroOfDay);
    // The two handlers are called by hand so that the badges fit the loaded level without waiting
    // for the next coin or card event.
    OnCoinValueChanged(_currencyService->CoinCount());
    OnCardsChanged();
}

// Reveals at most one button for each upgrade, as the branches exclude each other. If nothing is
// unlocked yet and a device reaches level 17 in normal gameplay, that event reveals the upgrade
// button; a second one at such a level reveals the renovate button, and a third the boost button.
void MainMenuFooter::OnDeviceUpgraded(EFoodType, int level) {
    IUserInterfaceService& flags = *_userInterfaceService;
    if (level >= UPGRADE_BUTTON_LEVEL && !flags.IsUpgradeButtonUnlocked()) {
        _upgradeButton->SetActive(true);
        RefreshBar();
        // The flag is set before the broadcast, so a listener that asks for it already finds the
        // button unlocked.
        flags.SetIsUpgradeButtonUnlocked(true);
        BroadcastEvent<EEventType::OnUpgradeButtonUnlocked>(*_event);
    } else if (level >= RENOVATE_BUTTON_LEVEL && !flags.IsRenovateButtonUnlocked() &&
               _gameplayService->CurrentGameplayType() == EGamplayType::Normal) {
        _renovateButton->SetActive(true);
        flags.SetIsRenovateButtonUnlocked(true);
        BroadcastEvent<EEventType::OnRenovateButtonUnlocked>(*_event);
    } else if (level >= BOOST_BUTTON_LEVEL && !flags.Is2xButtonUnlocked()) {
        _2xButton->SetActive(true);
        flags.SetIs2xButtonUnlocked(true);
        AnalyticExtension::CustomEvent(
            *_analytic, AnalyticKeys::CreateKey(AnalyticKeys::BOOST5_UNLOCK, _levelService->ActiveLevelIndex()));
        RemoveEventListener<EEventType::OnDeviceUpgraded>(*_event, {this, &MainMenuFooter::OnDeviceUpgraded});
    }
}

void MainMenuFooter::RefreshBar() {
    // The bar comes with its first button: until then it would only hide the restaurant.
    _bar->SetActive(_upgradeButton->Object().IsActiveSelf() || _shopButton->Object().IsActiveSelf());
}

// Compares the wallet with the price of the last upgrade item. With a price of 100, 99 coins leave
// the badge off and 100 turn it on. A null item counts as nothing to buy.
void MainMenuFooter::OnCoinValueChanged(const CoinCurrency& wallet) {
    const IUpgradeDataItem* item = _upgradeService->GetLastUpgradeItem();
    const bool canBuy = item && wallet.IsGreaterAndEqual(item->Price());
    _canUpgradeBadge->SetActive(canBuy);
    if (!canBuy) {
        _upgradeButtonAnimation->Stop();
        // Stopping alone could leave the button in the middle of its movement; sampling the clip
        // at time 0 puts it back in the starting pose.
        _upgradeButtonAnimation->Sample(_upgradeButtonAnimation->DefaultClip(), 0.0f);
    } else if (!_upgradeButtonAnimation->IsPlaying()) {
        _upgradeButtonAnimation->Play();
    }
}

// One badge answers for two kinds of cards: heroes count in any running mode, decorations only in
// normal gameplay. With mode None the badge keeps its last state.
void MainMenuFooter::OnCardsChanged() {
    const EGamplayType mode = _gameplayService->CurrentGameplayType();
    if (mode != EGamplayType::None) {
        _upgradeCardBadge->SetActive(CanLevelUpHero() || (mode == EGamplayType::Normal && CanLevelUpDecoration()));
    }
}

// True as soon as one hero has enough cards for its next level. With a cost of 10 at level 3, 10
// cards suffice and 9 do not. Level 0 is passed over before the cost is asked for, so the cost
// lookup does not receive 0 from here.
bool MainMenuFooter::CanLevelUpHero() const {
    return std::ranges::any_of(_chestService->HeroCardData(), [this](const ChestCardBaseData& card) {
        const int level = _heroService->GetCardLevel(card.CartName());
        return level != 0 && _heroService->GetCartCount(card.CartName()) >= _heroService->UpgradeHeroCartCost(level);
    });
}

// The same rule as CanLevelUpHero, with levels, counts and costs taken from the decoration
// service.
bool MainMenuFooter::CanLevelUpDecoration() const {
    return std::ranges::any_of(_chestService->DecorationCardData(), [this](const ChestCardBaseData& card) {
        const int level = _decorationService->GetCartLevel(card.CartName());
        return level != 0 && _decorationService->GetCartCount(card.CartName()) >=
                                 _decorationService->UpgradeDecorationCartCost(level);
    });
}

void MainMenuFooter::RefreshHeroOfDayBadge() {
    _heroOfDayBadge->SetActive(_rewardService->CanShowHeroOfDayBadge());
}

// Polls the gift service on each run of the task, so the badge follows the free chest without an
// event.
void MainMenuFooter::UpdateTask() {
    _shopBadge->SetActive(_giftService->IsFreeChestAvailable());
}

} // namespace Pellory
