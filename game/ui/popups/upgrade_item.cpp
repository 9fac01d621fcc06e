/*
 * Fills one pooled row of the upgrade list and carries its purchase through. SetData picks the
 * payment and shows the one button for it, and events then keep the price colours, ad marks and
 * buttons current while the row is out of the pool. Buying with coins, gems or an ad ends in
 * Redeem, which gives the row back before it applies the upgrade.
 */
#include "game/ui/popups/upgrade_item.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/common/coin_currency.h"
#include "game/data/common/event_extension.h"
#include "game/data/common/string_extension.h"
#include "game/data/common/ui_extension.h"
#include "game/data/keys/analytic_keys.h"
#include "game/data/keys/audio_key.h"
#include "game/data/keys/localize_key.h"
#include "game/services/abstraction/i_advertise_service.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_economy_service.h"
#include "game/services/abstraction/i_gameplay_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_time_service.h"
#include "game/services/abstraction/i_upgrade_data_item.h"
#include "game/services/abstraction/i_upgrade_service.h"
#include "game/ui/widgets/ad_cooldown.h"
#include "game/ui/widgets/ad_marks.h"
#include "game/ui/widgets/ad_report.h"

namespace Pellory {

void UpgradeItem::Configure(const JsonView& settings) {
    _image = Part<Image>("image");
    _titleLabel = Part<Label>("titleLabel");
    _descriptionLabel = Part<Label>("descriptionLabel");
    _gemPriceLabel = Part<Label>("gemPriceLabel");
    _coinPriceLabel = Part<Label>("coinPriceLabel");
    _upgradeWithCoinButton = Part<Button>("upgradeWithCoinButton");
    _upgradeWithAdvButton = Part<Button>("upgradeWithAdvButton");
    _upgradeWithGemButton = Part<Button>("upgradeWithGemButton");
    _adMarks = Part<AdMarks>("adMarks");
    _cooldown = Part<AdCooldown>("cooldownTimerPanel");
    settings.Read("enableColor", _upgradeButtonTextEnableColor);
    settings.Read("disableColor", _upgradeButtonTextDisableColor);
}

void UpgradeItem::Initialize(IServiceProvider& serviceProvider) {
    serviceProvider.SetProperties(_upgradeService, _levelService, _pool, _currencyService, _event, _analytic,
                                  _audioEffect, _toast, _advertiseService, _gameplayService, _economyService,
                                  _timeService, _localize);
    // Hooked here and not in SetData, which runs again for each reuse of the row and would add the
    // handlers once more.
    _upgradeWithCoinButton->Clicked.Add({this, &UpgradeItem::BuyWithCoin});
    _upgradeWithGemButton->Clicked.Add({this, &UpgradeItem::BuyWithGem});
    _upgradeWithAdvButton->Clicked.Add({this, &UpgradeItem::BuyWithAd});
}

// A pooled row hears no events and holds no item. _index and _onItemRemoved stay set on purpose,
// because Redeem still uses them after this has run.
void UpgradeItem::OnPushBack() {
    SetListening(false);
    _upgradeDataItem = nullptr;
}

// The same handlers are added and removed here, so a new event belongs in this list to be dropped
// along with the others.
void UpgradeItem::SetListening(bool isListening) {
    SetEventListener<EEventType::OnGameItemUpgraded>(*_event, isListening, {this, &UpgradeItem::OnGameItemUpgraded});
    SetEventListener<EEventType::OnCoinValueChanged>(*_event, isListening, {this, &UpgradeItem::OnCoinValueChanged});
    SetEventListener<EEventType::OnGemAmountChange>(*_event, isListening, {this, &UpgradeItem::OnGemAmountChange});
    SetEventListener<EEventType::OnAdAvailable>(*_event, isListening, {this, &UpgradeItem::RefreshAdMarks});
}

void UpgradeItem::SetParent(SceneObject& itemRoot) const {
    Object().SetParent(&itemRoot);
}

void UpgradeItem::SetData(const IUpgradeDataItem& upgradeDataItem, int index, Action<UpgradeItem&> onItemRemoved) {
    _onItemRemoved = std::move(onItemRemoved);
    // Only the address is kept, so the item must outlive its stay in this row.
    _upgradeDataItem = &upgradeDataItem;
    _index = index;
    Object().SetName(StringExtension::ToCachNumberString(index));
    _image->SetSprite(upgradeDataItem.ItemSprite());
    _descriptionLabel->SetText(upgradeDataItem.Description());
    _titleLabel->SetText(_localize->GetTermTranslation(upgradeDataItem.LocalizeTitleKey()));
    _gemPriceLabel->SetText(StringExtension::ToCachNumberString(upgradeDataItem.GemPrice()));
    _coinPriceLabel->SetText(upgradeDataItem.Price().ToString());
    CheckButtons();
    SetActive(true);
    // A reused row may still hold its former place among its siblings. Moving it to the end makes
    // the list follow the order of the SetData calls.
    Object().SetAsLastSibling();
    // No event has told a newly filled row what the player owns, so both handlers are run by hand
    // with the present amounts.
    OnCoinValueChanged(_currencyService->CoinCount());
    OnGemAmountChange(_currencyService->GemCount());
}

SceneObject& UpgradeItem::UpgradeButtonPoint() const {
    return _upgradeWithCoinButton->Object();
}

// An ad goes before gems, and gems before coins. An item flagged for both ad and gems gets the ad
// button while HasExtraAd holds and the gem button otherwise; one flagged for an ad alone falls
// back to coins.
UpgradeItem::EPayment UpgradeItem::Payment() const {
    if (_upgradeDataItem->BuyWithWatchAd() && _advertiseService->HasExtraAd()) {
        return EPayment::Ad;
    }
    return _upgradeDataItem->BuyWithGem() ? EPayment::Gem : EPayment::Coin;
}

// Runs again whenever an item is upgraded, since buying one row can free an ad row that was
// waiting for it.
void UpgradeItem::CheckButtons() {
    if (!_upgradeDataItem) {
        return;
    }
    const EPayment payment = Payment();
    _upgradeWithCoinButton->SetActive(payment == EPayment::Coin);
    _upgradeWithGemButton->SetActive(payment == EPayment::Gem);
    _upgradeWithAdvButton->SetActive(payment == EPayment::Ad);
    _cooldown->Show(*_timeService, payment == EPayment::Ad && _economyService->UseCooldownForNoAdUsers());
    // Grey until the rows before it are bought, yet still answering a tap when no ad is ready.
    _isAdRowWaiting = payment == EPayment::Ad && !_upgradeService->CanUpgradeWithAdv(_index);
    // The coin and gem buttons are left alone here, as their greyscale follows the player's funds
    // in ShowAffordable.
    if (payment == EPayment::Ad) {
        _upgradeWithAdvButton->Object().GetBehaviour<Image>()->SetGreyscale(_isAdRowWaiting);
        RefreshAdMarks();
    }
}

// A waiting row passes true whether or not an ad is ready. Real availability counts only once the
// row may be bought.
void UpgradeItem::RefreshAdMarks() {
    _adMarks->Show(_isAdRowWaiting || _advertiseService->IsAdAvailable());
}

// The coin button is updated even while another payment is shown, so it already looks right if
// CheckButtons switches to it.
void UpgradeItem::OnCoinValueChanged(const CoinCurrency& wallet) {
    if (_upgradeDataItem) {
        ShowAffordable(*_upgradeWithCoinButton, *_coinPriceLabel, wallet.IsGreaterAndEqual(_upgradeDataItem->Price()));
    }
}

// The exact amount is enough: at a price of 20, a player with 20 gems sees the button in colour
// and one with 19 sees it grey.
void UpgradeItem::OnGemAmountChange(int gemCount) {
    if (_upgradeDataItem) {
        ShowAffordable(*_upgradeWithGemButton, *_gemPriceLabel, gemCount >= _upgradeDataItem->GemPrice());
    }
}

// Changes the look alone. A grey button still takes taps, which BuyWithCoin and BuyWithGem answer
// with a toast.
void UpgradeItem::ShowAffordable(const Button& button, Label& price, bool isAffordable) const {
    price.SetColor(isAffordable ? _upgradeButtonTextEnableColor : _upgradeButtonTextDisableColor);
    button.Object().GetBehaviour<Image>()->SetGreyscale(!isAffordable);
}

void UpgradeItem::BuyWithCoin() {
    // Bound before Redeem, because returning the row to the pool clears _upgradeDataItem while the
    // report and the payment still need the item.
    const IUpgradeDataItem& item = *_upgradeDataItem;
    if (!_currencyService->HaveCoin(item.Price())) {
        ToastExtension::ShowLocalizedToast(*_toast, LocalizeKey::NoCoin);
        return;
    }
    Redeem();
    ReportPurchase(item, item.Price().ToString());
    // The balance is checked at the top and charged only here, so an early return added in between
    // would give the upgrade for nothing.
    _currencyService->RemoveCoin(item.Price());
}

void UpgradeItem::BuyWithGem() {
    const IUpgradeDataItem& item = *_upgradeDataItem;
    if (!_currencyService->HaveGem(item.GemPrice())) {
        ToastExtension::ShowLocalizedToast(*_toast, LocalizeKey::No_Gem);
        return;
    }
    Redeem();
    ReportPurchase(item, StringExtension::ToCachNumberString(item.GemPrice()));
    _currencyService->RemoveGem(item.GemPrice());
}

void UpgradeItem::BuyWithAd() {
    // Tested ahead of the waiting state: with no ad ready even a waiting row gives the toast,
    // while with one ready its tap passes in silence.
    if (!_advertiseService->IsAdAvailable()) {
        ToastExtension::ShowLocalizedToast(*_toast, LocalizeKey::Ad_Not_Available);
        RefreshAdMarks();
        return;
    }
    if (_isAdRowWaiting) {
        return;
    }
    _advertiseService->ShowAd({this, &UpgradeItem::OnAdDone}, AnalyticKeys::UPGRADE_LIST_PARAM);
    AdReport::Started(*_analytic, AnalyticKeys::UPGRADE_LIST_PARAM);
}

// Runs when the ad is over, by which time the row may have lost its item. An ad that was not seen
// to the end brings neither an upgrade nor a report.
void UpgradeItem::OnAdDone(bool completelySeen) {
    if (!completelySeen || !_upgradeDataItem) {
        return;
    }
    const IUpgradeDataItem& item = *_upgradeDataItem;
    Redeem();
    AdReport::Finished(*_analytic, AnalyticKeys::UPGRADE_LIST_PARAM);
    AnalyticExtension::CustomEvent(
        *_analytic, AnalyticKeys::CreateKey(AnalyticKeys::UPGRADE_MENU_REWARDED, _levelService->ActiveLevelIndex()),
        "title", AnalyticKeys::CheckForForbiddenChars(item.Title()));
    AdReport::WatchedInFestival(*_analytic, *_gameplayService, AnalyticKeys::Festival::UPGRADE_LIST_ADS);
}

void UpgradeItem::Redeem() {
    const IUpgradeDataItem& item = *_upgradeDataItem;
    _pool->AddGameBehavior(*this, POOL_NAME);
    // The screen has to forget the row now. If it stayed in the list, ClearRows would push it into
    // the pool a second time.
    _onItemRemoved(*this);
    _upgradeService->ApplyUpgrade(_index);
    // Sent after ApplyUpgrade, so that the remaining rows, which ask CanUpgradeWithAdv in reply,
    // see this purchase. The bought row has stopped listening by now.
    BroadcastEvent<EEventType::OnGameItemUpgraded>(*_event, item);
    _audioEffect->PlayEffect(AudioKey::Upgrade);
}

// The price comes as text because coins are a CoinCurrency and gems an int.
void UpgradeItem::ReportPurchase(const IUpgradeDataItem& item, std::string_view price) const {
    AnalyticExtension::CustomEvent(
        *_analytic, AnalyticKeys::CreateKey(AnalyticKeys::UPGRADE_MENU_UPGRADE, _levelService->ActiveLevelIndex()),
        "title", AnalyticKeys::CheckForForbiddenChars(item.Title()), "price", price);
}

} // namespace Pellory
