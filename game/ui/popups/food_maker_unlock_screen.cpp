/*
 * Runs the sale of one food maker. SetData fills the popup for a food type and its price, and coin
 * events then keep the button's look in step with the wallet. A tap on the button checks the
 * coins, unlocks the device, takes the price, calls the opener's callback, announces the unlock
 * and closes the popup. The stored food type doubles as the sale's state: None means that there is
 * nothing to sell.
 */
#include "game/ui/popups/food_maker_unlock_screen.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/common/coin_currency.h"
#include "game/data/common/event_extension.h"
#include "game/data/common/ui_extension.h"
#include "game/data/keys/analytic_keys.h"
#include "game/data/keys/audio_key.h"
#include "game/data/keys/localize_key.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_food_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_upgrade_service.h"

namespace Pellory {

void FoodMakerUnlockScreen::Configure(const JsonView& settings) {
    StationPopup::Configure(settings);
    _deviceImage = Part<Image>("deviceImage");
    _deviceLabel = Part<Label>("deviceLabel");
    _buttonImage = Part<Image>("unlockButton");
    _unlockPriceLabel = Part<Label>("unlockPriceLabel");
    settings.Read("enableColor", _upgradeButtonTextEnableColor);
    settings.Read("disableColor", _upgradeButtonTextDisableColor);
}

void FoodMakerUnlockScreen::OnInitialized() {
    StationPopup::OnInitialized();
    Part<Button>("unlockButton")->Clicked.Add({this, &FoodMakerUnlockScreen::OnUnlockButtonClicked});
    ServiceProvider()->SetProperties(_currencyService, _upgradeService, _analytic, _levelService, _audioEffect,
                                     _foodService, _localize, _event);
    ListenToEvent<EEventType::OnCoinValueChanged>(*_event, {this, &FoodMakerUnlockScreen::OnCoinValueChanged});
}

void FoodMakerUnlockScreen::SetData(EFoodType foodType, CurrencyCarrier unlockPrice, Action<> onFoodMakerUnlocked,
                                    Vector2 worldPosition) {
    BroadcastEvent<EEventType::OnScreenOpened>(*_event, SCREEN_NAME);
    _deviceImage->SetSprite(_foodService->GetFoodMakerSprite(foodType));
    _audioEffect->PlayEffect(AudioKey::PopupOpen);
    _onFoodMakerUnlocked = std::move(onFoodMakerUnlocked);
    _foodType = foodType;
    _unlockPrice = unlockPrice;
    // Type and price must be stored by now, as both this call and the next one read them.
    RefreshTexts();
    // Called by hand because the event comes only when the coins change, while here it is the
    // price that is new.
    OnCoinValueChanged(_currencyService->CoinCount());
    Follow(worldPosition);
}

void FoodMakerUnlockScreen::RefreshTexts() {
    // None before the first SetData and after a sale; the labels then keep what they show.
    if (_foodType == EFoodType::None) {
        return;
    }
    _deviceLabel->SetText(_localize->GetTermTranslation(LocalizeKey::FoodMakerName(_foodType)));
    // A price of zero is shown as the translated word for free, not as a number.
    _unlockPriceLabel->SetText(_unlockPrice == CurrencyCarrier::Zero()
                                   ? _localize->GetTermTranslation(LocalizeKey::Free)
                                   : _unlockPrice.ToString());
}

SceneObject& FoodMakerUnlockScreen::ButtonTransform() const {
    return _buttonImage->Object();
}

void FoodMakerUnlockScreen::OnCoinValueChanged(const CoinCurrency& wallet) {
    // Having exactly the price is enough: with a price of 50, a wallet of 50 leaves the button in
    // colour and 49 turns it grey.
    const bool isAffordable = wallet.IsGreaterAndEqual(_unlockPrice);
    _unlockPriceLabel->SetColor(isAffordable ? _upgradeButtonTextEnableColor : _upgradeButtonTextDisableColor);
    _buttonImage->SetGreyscale(!isAffordable);
}

void FoodMakerUnlockScreen::OnUnlockButtonClicked() {
    // A tutorial can keep the popup open after the sale, and the station must not be sold twice.
    if (_foodType == EFoodType::None) {
        return;
    }
    // Checked before the food type is cleared, so a refused tap leaves the offer open for another
    // try. The grey look alone does not block taps.
    if (!_currencyService->HaveCoin(_unlockPrice)) {
        ToastExtension::ShowLocalizedToast(*ToastNotification(), LocalizeKey::NoCoin);
        return;
    }
    // The member is emptied before the sale starts, and the local copy serves the unlock and the
    // report below.
    const EFoodType foodType = std::exchange(_foodType, EFoodType::None);
    _audioEffect->PlayEffect(AudioKey::Upgrade);
    _upgradeService->UnlockDevice(foodType);
    _currencyService->RemoveCoin(_unlockPrice);
    _onFoodMakerUnlocked();
    BroadcastEvent<EEventType::OnNewFoodmakerUnlocked>(*_event);
    AnalyticExtension::CustomEvent(*_analytic, AnalyticKeys::CreateKey(AnalyticKeys::PRODUCT_UNLOCK, EnumName(foodType),
                                                                       _levelService->ActiveLevelIndex()));
    CloseScreen();
}

} // namespace Pellory
