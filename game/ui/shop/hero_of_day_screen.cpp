/*
 * Fills the hero cards from the reward service, keeps a countdown label running and routes the
 * buttons to a paid redraw, the shop screen or closing. OnInitialized has to run first, since it
 * fetches the services that the other steps use. OnShow then turns the watching on and draws the
 * screen, and OnHide and OnClose turn the watching off. A paid redraw comes back as an event,
 * which draws the cards again.
 */
#include "game/ui/shop/hero_of_day_screen.h"

#include <utility>

#include "game/data/common/event_extension.h"
#include "game/data/common/string_extension.h"
#include "game/data/common/ui_extension.h"
#include "game/data/common/utility.h"
#include "game/data/keys/localize_key.h"
#include "game/services/abstraction/i_chest_service.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_reward_service.h"
#include "game/ui/shop/hero_of_day_card.h"
#include "game/ui/shop/shop_screen.h"

namespace Pellory {
namespace {

constexpr float TIMER_INTERVAL = 0.3f;

} // namespace

void HeroOfDayScreen::Configure(const JsonView&) {
    _heroCardArray = Object().GetBehavioursInChildren<HeroOfDayCard>();
    _refreshHeroCardsPriceLabel = Part<Label>("refreshButton/label");
    _newHeroesAppearTimerLabel = Part<Label>("newHeroesTimer/label");
    Part<Button>("refreshButton")->Clicked.Add({this, &HeroOfDayScreen::OnRefreshHeroCardsButtonClicked});
    Part<Button>("gems/addButton")->Clicked.Add({this, &HeroOfDayScreen::OnShopButtonClicked});
    Part<Button>("coins/addButton")->Clicked.Add({this, &HeroOfDayScreen::OnShopButtonClicked});
    Part<Button>("closeButton")->Clicked.Add({this, &HeroOfDayScreen::CloseSelf});
}

void HeroOfDayScreen::OnInitialized() {
    BaseScreenItem::OnInitialized();
    IServiceProvider& services = *ServiceProvider();
    // The services come before the wallet, because the wallet is given *_event.
    services.SetProperties(_rewardService, _event, _chestService, _timerTask);
    _wallet.Initialize(*Part<Label>("coins/label"), *Part<Label>("gems/label"), *_event,
                       services.GetRequiredService<ICurrencyService>());
    _rewardService->CreateHeroPackCards(*Part("heroPacks"));
    for (HeroOfDayCard* card : _heroCardArray) {
        card->Initialization(services);
    }
}

void HeroOfDayScreen::OnShow(Action<> onClose, bool showAnimation) {
    // Watching starts before the first draw, so a refresh announced from here on is not missed.
    SetWatching(true);
    BroadcastEvent<EEventType::OnScreenOpened>(*_event, SCREEN_NAME);
    SetScreen();
    _rewardService->HeroPackCardsOnShow();
    BaseScreenItem::OnShow(std::move(onClose), showAnimation);
}

void HeroOfDayScreen::OnHide(bool isDeactivate, float delay) {
    BaseScreenItem::OnHide(isDeactivate, delay);
    SetWatching(false);
}

void HeroOfDayScreen::OnClose(float delay) {
    BaseScreenItem::OnClose(delay);
    SetWatching(false);
}

void HeroOfDayScreen::SetWatching(bool isWatching) {
    // exchange stores the new state and returns the old one, so a repeated call does nothing.
    // Hiding and then closing goes from true to false, then from false to false, and the second
    // call returns here.
    if (std::exchange(_isWatching, isWatching) == isWatching) {
        return;
    }
    _wallet.SetFollowing(isWatching);
    SetEventListener<EEventType::OnHeroOfDayCardsRefreshed>(*_event, isWatching, {this, &HeroOfDayScreen::SetScreen});
    if (isWatching) {
        // The loop renews only the countdown text. The cards change through SetScreen, on the
        // refresh event.
        _timerTask->StartLoopTimerTask({this, &HeroOfDayScreen::UpdateTimerText}, TIMER_INTERVAL);
    } else {
        _timerTask->StopLoopTimerTask({this, &HeroOfDayScreen::UpdateTimerText});
    }
}

void HeroOfDayScreen::SetScreen() {
    // SetScreen runs at each showing and at each refresh event, so the redraw price is read anew
    // along with the cards.
    _refreshHeroCardsPriceLabel->SetText(StringExtension::ToCachNumberString(_rewardService->RefreshPrice()));
    for (HeroOfDayCard* card : _heroCardArray) {
        // The offer is picked by the card's own index, so the order in which the child cards were
        // collected does not matter.
        const HeroOfDayCardData offer = _rewardService->GetHeroOfDayAt(card->CardIndex());
        card->SetData(_chestService->GetHeroBaseData(offer.HeroName()), offer.CardCount(), offer.IsPurchased());
        card->SetUI();
    }
    UpdateTimerText();
}

void HeroOfDayScreen::UpdateTimerText() {
    _newHeroesAppearTimerLabel->SetText(Utility::HoursFormat(_rewardService->FreeRefreshRemainTime()));
}

void HeroOfDayScreen::OnRefreshHeroCardsButtonClicked() {
    // New cards are made only once the payment has succeeded; each other result ends in the No_Gem
    // toast. Nothing is drawn here, as SetScreen listens for OnHeroOfDayCardsRefreshed.
    if (_rewardService->Increase2XRefreshPrice() == EPurchaseResult::Success) {
        _rewardService->CreateNewHeroCards();
    } else {
        ToastExtension::ShowLocalizedToast(*ToastNotification(), LocalizeKey::No_Gem);
    }
}

void HeroOfDayScreen::OnShopButtonClicked() {
    ScreenHandler()->ShowScreen(ShopScreen::SCREEN_NAME, ECanvasType::ScreenCanvas, EPreviousScreenAct::None);
}

} // namespace Pellory
