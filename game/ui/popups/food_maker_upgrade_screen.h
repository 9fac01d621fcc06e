/*
 * Declares a popup, built on StationPopup, that works on one food type at a time. SetData receives
 * that type together with a world position, and FoodType hands it back to callers. Presses,
 * repeats and refusals are handled by private methods. Those methods share the stored cost, the
 * repeat handle and four flags, so a change to one of them has to keep that shared state
 * consistent.
 */
#pragma once

#include "framework/core/event/i_event.h"
#include "framework/core/task/i_task_runner.h"
#include "framework/core/task/i_timer_task.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "framework/presentation/audio/i_audio_effect.h"
#include "framework/presentation/localize/i_localize.h"
#include "game/data/common/currency_carrier.h"
#include "game/data/common/e_food_type.h"
#include "game/data/keys/screen_names.h"
#include "game/services/abstraction/i_reminder_game_object.h"
#include "game/ui/popups/station_popup.h"

namespace Orvane {
// Forward declarations are enough because these types appear here only behind pointers.
// CurrencyCarrier is held by value, so its header has to be included.
class Animation;
class Image;
class Label;
} // namespace Orvane

namespace Pellory {

class CoinCurrency;
class IAdvertiseService;
class ICurrencyService;
class IFoodService;
class ILevelService;
class IRestaurantsService;
class IUpgradeService;
class IUserInterfaceService;
class ReminderMarker;
class StarProgress;

/// Raises a food maker's level: once for a tap, again and again while the button is held.
class FoodMakerUpgradeScreen final : public StationPopup, public IReminderGameObject {
public:
    static constexpr std::string_view SCREEN_NAME = ScreenNames::FOOD_MAKER_UPGRADE;

    std::string_view ScreenName() const override { return SCREEN_NAME; }
    void OnInitialized() override;
    void OnShow(Action<> onClose, bool showAnimation) override;
    void OnHide(bool isDeactivate, float delay) override;
    void OnClose(float delay) override;
    void ShowReminder() override;
    void HideReminder() override;

    /// `isUpgrade` is true only when the popup refreshes itself.
    void SetData(EFoodType currentFoodType, Vector2 worldPosition, bool isUpgrade);
    EFoodType FoodType() const { return _currentFoodType; }
    // Returns a reference, so it cannot say that there is no button; callers may rely on getting
    // one.
    SceneObject& ButtonTransform() const;

private:
    // Private here, yet still reached through the virtual call of the base class.
    void RefreshTexts() override;
    void Configure(const JsonView& settings) override;
    void OnCoinValueChanged(const CoinCurrency& wallet);
    void OnStarChanged(EFoodType foodType, int starIndex, bool addDevice);
    void ShowInterstitialIfDue(int starIndex);
    void OnPressed();
    void StartRepeat();
    void StopHolding();
    void TryUpgrade();
    void RefuseUpgrade();
    void ReportUpgrade() const;

    Image* _foodImage = nullptr;
    Image* _buttonImage = nullptr;
    SceneObject* _costIcon = nullptr;
    Label* _costLabel = nullptr;
    Label* _upgradeLabel = nullptr;
    Label* _incomeLabel = nullptr;
    Label* _speedLabel = nullptr;
    Label* _foodNameLabel = nullptr;
    Label* _currentLevel = nullptr;
    Animation* _levelLabelAnimation = nullptr;
    StarProgress* _starProgress = nullptr;
    ReminderMarker* _reminder = nullptr;

    // The services start out null and must be filled in before any method goes through them.
    IUpgradeService* _upgradeService = nullptr;
    ICurrencyService* _currencyService = nullptr;
    IEvent* _event = nullptr;
    IAnalytic* _analytic = nullptr;
    IAudioEffect* _audioEffect = nullptr;
    IRestaurantsService* _restaurantsService = nullptr;
    IFoodService* _foodService = nullptr;
    IAdvertiseService* _advertiseService = nullptr;
    ILevelService* _levelService = nullptr;
    IUserInterfaceService* _userInterfaceService = nullptr;
    ILocalize* _localize = nullptr;
    ITimerTask* _timerTask = nullptr;
    ITaskRunner* _taskRunner = nullptr;

    // Starts as Donut, which is a valid food type, so this field alone cannot tell whether a type
    // was ever set.
    EFoodType _currentFoodType = EFoodType::Donut;
    CurrencyCarrier _currentCost;
    RoutineHandle _repeatDelay;
    bool _isMaxLevel = false;
    bool _hasData = false;
    bool _isOnTop = false;
    bool _firstFailUpgradeToastShowed = false;
};

} // namespace Pellory
