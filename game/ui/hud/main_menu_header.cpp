/*
 * Shows the coins, the gems and the income multiplier at the top of the HUD, and passes the life
 * cycle on to the widgets it hosts. Initialization fetches the services, starts the widgets, fills
 * in the wallet and then subscribes to the events that keep it current. The multiplier is polled
 * by an update task instead. Taps on the settings and add buttons go through Open, which shows a
 * screen and reports the tap with the level index.
 */
#include "game/ui/hud/main_menu_header.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/core/task/i_update_task.h"
#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/common/coin_currency.h"
#include "game/data/common/event_extension.h"
#include "game/data/keys/analytic_keys.h"
#include "game/services/abstraction/i_advertise_service.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/ui/hud/flying_icons.h"
#include "game/ui/hud/hero_slot.h"
#include "game/ui/hud/menu_chest_offer.h"
#include "game/ui/hud/menu_festival_button.h"
#include "game/ui/hud/menu_investor_offer.h"
#include "game/ui/hud/pack_offer_button.h"
#include "game/ui/popups/setting_screen.h"
#include "game/ui/shop/shop_screen.h"

namespace Pellory {

// Collects the parts and the two lists of widgets. The order of the hero slots matters, because
// the accessors further down take the front one.
void MainMenuHeader::Configure(const JsonView&) {
    _coinLabel = Part<Label>("coinLabel");
    _gemLabel = Part<Label>("gemLabel");
    _powerUp2x = Part<Label>("powerUp2x");
    _settingButton = Part<Button>("settingButton");
    _addCoinButton = Part<Button>("addCoinButton");
    _addGemButton = Part<Button>("addGemButton");
    _coinTransform = Part("coinIcon");
    _gemTransform = Part("gemIcon");
    _noAdsObject = Part("noAds");
    _centerPosition = Part<FlyingIcons>("centerPosition");
    _heroSlots = PartsIn<HeroSlot>("heroSlots");
    _chestOffer = Part<MenuChestOffer>("chestOffer");
    _investorOffer = Part<MenuInvestorOffer>("investorOffer");
    _festivalButton = Part<MenuFestivalButton>("festival");
    // Each button sits in a place of its own, so the buttons are below the row's children, not the children.
    _offerButtons = Part("offers")->GetBehavioursInChildren<PackOfferButton>();
}

// Configure must have run before, as the widgets and buttons are used at once. The services are
// fetched first because the refreshes and subscriptions below dereference them.
void MainMenuHeader::Initialization(IServiceProvider& services) {
    services.SetProperties(_event, _currencyService, _levelService, _analytic, _screenStack, _advertiseService);
    InitializeWidgets(services);
    _settingButton->Clicked.Add({this, &MainMenuHeader::OnSettingButtonClicked});
    _addCoinButton->Clicked.Add({this, &MainMenuHeader::OnAddCoinClicked});
    _addGemButton->Clicked.Add({this, &MainMenuHeader::OnAddGemClicked});
    // The events carry only later changes, so the labels get their first values here.
    RefreshWallet();
    RefreshAddButtons();
    services.GetRequiredService<IUpdateTask>().RegisterUpdateTask({this, &MainMenuHeader::UpdateAction});

    ListenToEvent<EEventType::OnCoinValueChanged>(*_event, {this, &MainMenuHeader::SetCoinLebel});
    ListenToEvent<EEventType::OnGemAmountChange>(*_event, {this, &MainMenuHeader::SetGemLabel});
    ListenToEvent<EEventType::OnLoadLevelDone>(*_event, {this, &MainMenuHeader::OnLoadLevelDone});
    ListenToEvent<EEventType::AddGemAnimation>(*_event, {this, &MainMenuHeader::ShowGemAnimation});
    ListenToEvent<EEventType::AddCoinAnimation>(*_event, {this, &MainMenuHeader::ShowCoinAnimation});
}

// Hands each hosted widget the service provider, so that it can fetch what it needs by itself. A
// widget added to the header needs its call here too; an empty list of slots or offers is simply
// skipped.
void MainMenuHeader::InitializeWidgets(IServiceProvider& services) {
    for (HeroSlot* slot : _heroSlots) {
        slot->Initialization(services);
    }
    _chestOffer->Initialization(services);
    _investorOffer->Initialization(services);
    _festivalButton->Initialization(services);
    for (PackOfferButton* button : _offerButtons) {
        button->Initialization(services);
    }
    _centerPosition->Initialization(services);
}

// Repeats the checks whose answer may have changed since the last showing, such as the level index
// and the state of the advertisements.
void MainMenuHeader::OnShow() {
    RefreshAddButtons();
    _noAdsObject->SetActive(_advertiseService->IsNoAds());
    _festivalButton->OnShow();
}

// The counterpart of OnShow for the festival button, the one widget here that is told about both.
void MainMenuHeader::OnClose() {
    _festivalButton->OnClose();
}

void MainMenuHeader::SetCoinLebel(const CoinCurrency& wallet) {
    _coinLabel->SetText(wallet.ToString());
}

void MainMenuHeader::SetGemLabel(int gemCount) {
    _gemLabel->SetText(std::to_string(gemCount));
}

// Coins fly from the centre widget to the wallet's icon. No count is passed, unlike for gems,
// whose number comes with the event.
void MainMenuHeader::ShowCoinAnimation() {
    _centerPosition->FlyCoins(*_coinTransform);
}

void MainMenuHeader::ShowGemAnimation(int count) {
    _centerPosition->FlyGems(*_gemTransform, count);
}

// This and the two methods below take the front of the list, so the scene must hold at least one
// hero slot; front() on an empty vector is undefined.
SceneObject& MainMenuHeader::HeroIconObject() const {
    return _heroSlots.front()->HeroIconObject();
}

bool MainMenuHeader::HeroTimerFillerObjectActive() const {
    return _heroSlots.front()->TimerFillerObjectActive();
}

void MainMenuHeader::SetHeroTimerFillerObjectActive(bool isActive) const {
    _heroSlots.front()->SetTimerFillerObjectActive(isActive);
}

void MainMenuHeader::RefreshWallet() {
    SetCoinLebel(_currencyService->CoinCount());
    SetGemLabel(_currencyService->GemCount());
}

// Both add buttons lead to the shop, so they stay hidden on the first level, whose index is 0.
void MainMenuHeader::RefreshAddButtons() {
    const bool hasShop = _levelService->ActiveLevelIndex() > 0;
    _addCoinButton->SetActive(hasShop);
    _addGemButton->SetActive(hasShop);
}

// Reads the wallet afresh, as the loaded level may come with another balance than the one on
// display.
void MainMenuHeader::OnLoadLevelDone() {
    RefreshWallet();
    _settingButton->SetActive(_levelService->ActiveLevelIndex() != 0);
}

// Runs as an update task, so the label follows the boost without an event. A multiplier of 2 gives
// "X2" and 1.5 gives "X1.5", as the g format drops trailing zeros; 1 or less gives an empty text.
void MainMenuHeader::UpdateAction() {
    const float multiplier = _currencyService->CoinBoost();
    _powerUp2x->SetText(multiplier > 1.0f ? fmt::format("X{:g}", multiplier) : std::string());
}

void MainMenuHeader::OnSettingButtonClicked() {
    Open(SettingScreen::SCREEN_NAME, AnalyticKeys::SETTING_TAP);
}

// Coins and gems open the same shop screen; only the analytics key tells which button was tapped.
void MainMenuHeader::OnAddCoinClicked() {
    Open(ShopScreen::SCREEN_NAME, AnalyticKeys::COIN_TAP);
}

void MainMenuHeader::OnAddGemClicked() {
    Open(ShopScreen::SCREEN_NAME, AnalyticKeys::GEM_TAP);
}

void MainMenuHeader::Open(std::string_view screenName, std::string_view analyticKey) {
    _screenStack->ShowScreen(screenName, ECanvasType::ScreenCanvas, EPreviousScreenAct::None);
    AnalyticExtension::CustomEvent(*_analytic,
                                   AnalyticKeys::CreateKeyHud(analyticKey, _levelService->ActiveLevelIndex()));
}

} // namespace Pellory
