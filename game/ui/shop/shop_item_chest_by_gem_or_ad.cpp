/*
 * Offers a chest for gems, or for watching an ad while the gift service has a free chest.
 * UpdateMode chooses between the two and redraws the item; it runs on showing, on a timer, when an
 * ad becomes available, before a purchase and after a reward. Buy follows the chosen mode, and the
 * ad path ends in OnAdDone, where the chest is granted. The timer and the listener live from the
 * first OnShow to OnClose.
 */
#include "game/ui/shop/shop_item_chest_by_gem_or_ad.h"

#include <utility>

#include "game/data/common/event_extension.h"
#include "game/data/common/ui_extension.h"
#include "game/data/common/utility.h"
#include "game/data/keys/analytic_keys.h"
#include "game/data/keys/localize_key.h"
#include "game/services/abstraction/i_advertise_service.h"
#include "game/services/abstraction/i_gift_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_shop_service.h"
#include "game/ui/widgets/ad_marks.h"
#include "game/ui/widgets/ad_report.h"

namespace Pellory {
namespace {

constexpr float UPDATE_TIMER_INTERVAL = 0.2f;
constexpr int FIRST_LEVEL_INDEX_WITH_TIMER = 2;

} // namespace

void ShopItemChestByGemOrAd::Configure(const JsonView& settings) {
    // The base reads the pack name and connects the buy button, which reaches the Buy of this
    // class.
    ShopItemBase::Configure(settings);
    _timerPlaceObj = Part("timerPlace");
    _payWithGemObj = Part("payWithGem");
    _payWithAdObj = Part("payWithAd");
    _notifIcon = OptionalPart("notifIcon");
    _adMarks = Part<AdMarks>("payWithAd");
    _timerFiller = Part<Image>("timerPlace/fill");
    _timerLabel = Part<Label>("timerPlace/label");
}

void ShopItemChestByGemOrAd::Initialization(IServiceProvider& serviceProvider) {
    ShopItemBase::Initialization(serviceProvider);
    serviceProvider.SetProperties(_levelService, _timerTask, _giftService, _advertiseService, _event, _toast);
    // Requested ahead of time, so that an ad may be ready by the time the player taps.
    _advertiseService->RequestAd();
}

void ShopItemChestByGemOrAd::OnShow() {
    ShopItemBase::OnShow();
    // OnShow can come again without an OnClose, so only the first call starts the timer and the
    // listener. Later calls just bring the mode up to date.
    if (!std::exchange(_isWatching, true)) {
        _timerTask->StartLoopTimerTask({this, &ShopItemChestByGemOrAd::UpdateMode}, UPDATE_TIMER_INTERVAL);
        ListenToEvent<EEventType::OnAdAvailable>(*_event, {this, &ShopItemChestByGemOrAd::UpdateMode});
    }
    UpdateMode();
}

void ShopItemChestByGemOrAd::OnClose() {
    if (std::exchange(_isWatching, false)) {
        _timerTask->StopLoopTimerTask({this, &ShopItemChestByGemOrAd::UpdateMode});
        RemoveEventListener<EEventType::OnAdAvailable>(*_event, {this, &ShopItemChestByGemOrAd::UpdateMode});
    }
}

void ShopItemChestByGemOrAd::UpdateMode() {
    // Buy reads this flag after calling UpdateMode. Of the two payment objects below, exactly one
    // is set active.
    _shouldPlayAd = _giftService->IsFreeChestAvailable();
    _payWithAdObj->SetActive(_shouldPlayAd);
    _payWithGemObj->SetActive(!_shouldPlayAd);

    const bool isAdReady = _advertiseService->IsAdAvailable();
    _adMarks->Show(isAdReady);
    if (_notifIcon) {
        // The icon needs both a free chest and a loaded ad, so it does not call the player to
        // something that cannot be had yet.
        _notifIcon->SetActive(_shouldPlayAd && isAdReady);
    }

    // The countdown appears only while there is no free chest to wait for, and only from level
    // index 2 on: at index 1 it stays hidden, at index 2 it shows.
    _timerPlaceObj->SetActive(!_shouldPlayAd && _levelService->ActiveLevelIndex() >= FIRST_LEVEL_INDEX_WITH_TIMER);
    _timerFiller->SetFillAmount(_giftService->AvailableTimePercentage());
    _timerLabel->SetText(Utility::HoursFormat(_giftService->FreeChestRemainTime()));
}

void ShopItemChestByGemOrAd::Buy() {
    // The chest may have become free since the timer last looked.
    UpdateMode();
    if (!_shouldPlayAd) {
        TapAndBuy(EPurchaseType::Gem);
    } else if (_advertiseService->IsAdAvailable()) {
        // Starting the ad grants nothing; the chest waits for the callback.
        _advertiseService->ShowAd({this, &ShopItemChestByGemOrAd::OnAdDone}, AnalyticKeys::SHOP_CASH);
        AdReport::Started(Analytic(), AnalyticKeys::FREE_CHEST_PARAM);
    } else {
        ToastExtension::ShowLocalizedToast(*_toast, LocalizeKey::Ad_Not_Available);
        // Asks for an ad again, so that a later tap may find one.
        _advertiseService->RequestAd();
    }
}

void ShopItemChestByGemOrAd::OnAdDone(bool completelySeen) {
    // An ad left early gives no chest and does not use up the free one, so the player can try
    // again.
    if (!completelySeen) {
        return;
    }
    AdReport::Finished(Analytic(), AnalyticKeys::FREE_CHEST_PARAM);
    ShopService().BuyFreely(PackName());
    _advertiseService->RequestAd();
    // The free chest is used up before UpdateMode runs, so that the mode is chosen from the new
    // state and not from the one that allowed this ad.
    _giftService->TakeFreeChest();
    UpdateMode();
}

} // namespace Pellory
