/*
 * Declares the popup that sells a food maker. OnInitialized has to run before SetData, which uses
 * the services fetched there, and SetData has to run before a tap can sell anything. The callback
 * given to SetData is kept and runs once the device is unlocked and paid for.
 */
#pragma once

#include "framework/core/event/i_event.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "framework/presentation/audio/i_audio_effect.h"
#include "framework/presentation/localize/i_localize.h"
#include "game/data/common/currency_carrier.h"
#include "game/data/common/e_food_type.h"
#include "game/ui/popups/station_popup.h"

namespace Orvane {
class Image;
class Label;
} // namespace Orvane

namespace Pellory {

class CoinCurrency;
class ICurrencyService;
class IFoodService;
class ILevelService;
class IUpgradeService;

/// Sells a station's first food maker.
class FoodMakerUnlockScreen final : public StationPopup {
public:
    static constexpr std::string_view SCREEN_NAME = "FoodMakerUnlockScreen";

    std::string_view ScreenName() const override { return SCREEN_NAME; }
    void OnInitialized() override;

    void SetData(EFoodType foodType, CurrencyCarrier unlockPrice, Action<> onFoodMakerUnlocked, Vector2 worldPosition);
    // None until SetData has run, and None again once the sale is made, even if the popup is still
    // open.
    EFoodType FoodType() const { return _foodType; }
    // The object of the unlock button's image, valid only after Configure has found that part.
    SceneObject& ButtonTransform() const;

private:
    void RefreshTexts() override;
    void Configure(const JsonView& settings) override;
    void OnCoinValueChanged(const CoinCurrency& wallet);
    void OnUnlockButtonClicked();

    Image* _deviceImage = nullptr;
    Image* _buttonImage = nullptr;
    Label* _deviceLabel = nullptr;
    Label* _unlockPriceLabel = nullptr;
    Color _upgradeButtonTextEnableColor;
    Color _upgradeButtonTextDisableColor;

    ICurrencyService* _currencyService = nullptr;
    IUpgradeService* _upgradeService = nullptr;
    IAnalytic* _analytic = nullptr;
    ILevelService* _levelService = nullptr;
    IAudioEffect* _audioEffect = nullptr;
    IFoodService* _foodService = nullptr;
    ILocalize* _localize = nullptr;
    IEvent* _event = nullptr;

    Action<> _onFoodMakerUnlocked;
    // Cleared at the sale, which turns later taps away.
    EFoodType _foodType = EFoodType::None;
    CurrencyCarrier _unlockPrice;
};

} // namespace Pellory
