/*
 * Shows the offer for the next hero slot and carries out the purchase. SetData asks the hero
 * service for the slot's state and switches between the gem offer, the ad offer and the locked
 * notice; it runs again after a purchase or a rewarded ad. Both ways of paying end in
 * AnnounceUnlock, which broadcasts the unlock, closes the hero selection and reports to analytics.
 * Configure finds the parts and Initialize then fetches the services and connects the buttons, and
 * both must be done before SetData.
 */
#include "game/ui/cards/add_hero_slot_button.h"

#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/common/event_extension.h"
#include "game/data/common/string_extension.h"
#include "game/data/common/ui_extension.h"
#include "game/data/keys/analytic_keys.h"
#include "game/data/keys/localize_key.h"
#include "game/services/abstraction/i_advertise_service.h"
#include "game/services/abstraction/i_hero_service.h"
#include "game/services/abstraction/i_restaurants_service.h"
#include "game/ui/cards/select_hero_screen.h"
#include "game/ui/widgets/ad_report.h"

namespace Pellory {

using StringExtension::ToCachNumberString;

void AddHeroSlotButton::Configure(const JsonView& /*settings*/) {
    _buyWithGemObject = Part("buyWithGem");
    _buyWithGemButton = Part<Button>("buyWithGemButton");
    _gemsLabel = Part<Label>("buyWithGemButton/label");
    _buyWithAdObject = Part("buyWithAd");
    _indicators = PartsIn("indicators");
    for (const SceneObject* indicator : _indicators) {
        // The first child of an indicator is its claimed mark. Filling both lists from one source
        // keeps them index for index, which ShowAdMarkers relies on.
        _claimedIndicators.push_back(&indicator->Child(0));
    }
    _watchAdButton = Part<Button>("watchAdButton");
    _levelNotEnoughObject = Part("levelNotEnough");
    _neededLevelLabel = Part<Label>("neededLevelLabel");
    _gemsInLevelNotEnoughLabel = Part<Label>("lockedPrice/label");
}

void AddHeroSlotButton::Initialize(IServiceProvider& services) {
    services.SetProperties(_heroService, _toast, _advertiseService, _screen, _restaurantsService, _event, _analytic);
    _buyWithGemButton->Clicked.Add({this, &AddHeroSlotButton::BuyWithGemClicked});
    _watchAdButton->Clicked.Add({this, &AddHeroSlotButton::WatchAdClicked});
}

void AddHeroSlotButton::SetData() {
    const int heroableCount = _restaurantsService->HeroableCount();
    const HeroSlotState slot = _heroService->GetAddSlotButtonState(heroableCount);
    const bool isLocked = _heroService->CanShowLockButton(heroableCount);
    // A locked slot is shown even when its state is Hidden, so that the player can see the level
    // and gems it needs.
    SetActivation(isLocked || slot.State() != EHeroSlotState::Hidden);
    _buyWithGemObject->SetActive(slot.State() == EHeroSlotState::UnlockWithGem);
    _buyWithAdObject->SetActive(slot.State() == EHeroSlotState::UnlockWithAd);
    _levelNotEnoughObject->SetActive(isLocked);

    _neededLevelLabel->SetText(ToCachNumberString(_heroService->RequiredLevelToUnlockSlot()));
    _gemsInLevelNotEnoughLabel->SetText(ToCachNumberString(_heroService->RequieredGemToUnlockSlot()));
    _gemsLabel->SetText(ToCachNumberString(slot.GemsNeeded()));
    ShowAdMarkers(slot.RemainingAds());
}

void AddHeroSlotButton::ShowAdMarkers(int remainingAds) {
    const int total = _heroService->TotalAdsToUnlockHeroSlot();
    for (std::size_t i = 0; i < _indicators.size(); ++i) {
        _indicators[i]->SetActive(std::cmp_less(i, total));
        // With 5 ads in total and 2 remaining, markers 0 to 4 show and 0 to 2 are claimed.
        // std::cmp_less compares the unsigned index with an int by value, so a negative difference
        // claims none.
        _claimedIndicators[i]->SetActive(std::cmp_less(i, total - remainingAds));
    }
}

void AddHeroSlotButton::BuyWithGemClicked() {
    // Any result but Success gets the same message about gems.
    if (_heroService->UnlockSlotWithGem() != EPurchaseResult::Success) {
        ToastExtension::ShowLocalizedToast(*_toast, LocalizeKey::No_Gem);
        return;
    }
    SetData();
    AnnounceUnlock(AnalyticKeys::GEM);
}

void AddHeroSlotButton::WatchAdClicked() {
    if (!_advertiseService->IsAdAvailable()) {
        ToastExtension::ShowLocalizedToast(*_toast, LocalizeKey::Ad_Not_Available);
        return;
    }
    _advertiseService->ShowAd({this, &AddHeroSlotButton::OnAdSeen}, AnalyticKeys::UNLOCK_HERO_SLOT_BY_AD);
}

void AddHeroSlotButton::OnAdSeen(bool rewarded) {
    if (!rewarded) {
        return;
    }
    AdReport::Finished(*_analytic, AnalyticKeys::NEW_HERO_SLOT);
    // Taken before the ad is counted, because one ad may be just part of the price. If 3 are
    // needed, the first two refresh the markers and the third raises the slot count, which is what
    // gets announced.
    const int before = _heroService->UnlockedSlots();
    _heroService->AdWatchedToUnlockSlot(_restaurantsService->HeroableCount());
    SetData();
    if (_heroService->UnlockedSlots() > before) {
        AnnounceUnlock(AnalyticKeys::AD);
    }
}

void AddHeroSlotButton::AnnounceUnlock(std::string_view paidWith) {
    using namespace AnalyticKeys;
    // Read back from the service, so the unlock must already be recorded there.
    const int slotIndex = _heroService->UnlockedSlots();
    BroadcastEvent<EEventType::OnHeroSlotUnlocked>(*_event, slotIndex);
    _screen->CloseScreen(SelectHeroScreen::SCREEN_NAME, true);
    AnalyticExtension::CustomEvent(*_analytic, HERO_UNLOCK, POSITION, slotIndex + 1, COST, paidWith);
}

} // namespace Pellory
