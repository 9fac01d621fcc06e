/*
 * Declares the controller of one food's stations and their icon, a scene behaviour that can also
 * be driven as a reminder. Initialization has to come before Setup, and Close takes away the event
 * listeners that Setup added. In between, the work is driven by game events, taps on the icon and
 * opened gift boxes, which arrive at the private handlers. The getters give other code access to
 * the stations and to the objects a tutorial points at.
 */
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/core/event/i_event.h"
#include "framework/core/injection/i_service_provider.h"
#include "framework/core/pool/i_pool.h"
#include "framework/core/resource/sprite_collection.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "game/data/common/e_food_type.h"
#include "game/pellory.h"
#include "game/services/abstraction/i_reminder_game_object.h"

namespace Orvane {
class Animation;
class SpriteRenderer;
class WorldText;
} // namespace Orvane

namespace Pellory {

class CoinCurrency;
class FoodMaker;
class IBooster;
class ICurrencyService;
class IFoodService;
class ILevelService;
class IUpgradeService;

/// The stations of one food, in the order they are unlocked, and the icon that opens their popup.
class FoodMakerGroup final : public Behaviour, public IReminderGameObject {
public:
    void Initialization(IServiceProvider& serviceProvider);
    /// Brings out the stations that were bought before.
    void Setup();
    // Removes the listeners only; the counts and the unlocked stations stay as they are.
    void Close() { SetListening(false); }

    void ShowReminder() override;
    void HideReminder() override;

    EFoodType FoodType() const { return _foodType; }
    const std::vector<FoodMaker*>& FoodMakers() const { return _foodMakers; }
    SceneObject& TutorialPoint() const { return *_icon; }
    /// The middle of the first station, and so of its box.
    SceneObject& FirstDevicePoint() const { return *_firstDevicePoint; }
    const std::vector<SceneObject*>& TutorialItems() const { return _tutorialItems; }
    bool Activation() const { return Object().IsActiveSelf(); }
    void SetActivation(bool isActive) const { SetActive(isActive); }
    void SetIconColorAlphaToOne();

private:
    void Configure(const JsonView& settings) override;
    void SetListening(bool isListening);
    void OnFoodCreatorStarChanged(EFoodType foodType, int stars, bool addDevice);
    // Needs no check of the food type, since RefreshIcon reads the level of its own food again.
    void OnDeviceUpgraded(EFoodType, int) { RefreshIcon(); }
    void OnCardsChanged();
    void OnBoosterStart(const IBooster& booster, float);
    void OnBoosterEnd(const IBooster& booster);

    void OnUpgradeButtonClicked();
    void OnFoodMakerUnlocked();
    void OnGiftBoxOpened();
    void UnlockDevice();
    // True from the moment the first box is placed, before any station is in use.
    bool IsBought() const { return _deviceCount > 0 || _giftBoxCount > 0; }
    void RefreshIcon();
    void SetAlertNotification(const CoinCurrency& coins);

    EFoodType _foodType = EFoodType::None;
    std::vector<FoodMaker*> _foodMakers;
    SceneObject* _firstDevicePoint = nullptr;
    SceneObject* _icon = nullptr;
    SpriteRenderer* _iconSpriteRenderer = nullptr;
    SpriteRenderer* _upgradeBadge = nullptr;
    WorldText* _levelLabel = nullptr;
    // Null when the template has no reminder part.
    Animation* _reminder = nullptr;
    std::vector<SceneObject*> _tutorialItems;
    std::string _upgradeAlertIcon;
    std::string _addAlertIcon;

    IAnalytic* _analytic = nullptr;
    ICurrencyService* _currencyService = nullptr;
    IEvent* _event = nullptr;
    IFoodService* _foodService = nullptr;
    ILevelService* _levelService = nullptr;
    IPool* _pool = nullptr;
    IScreenStack* _screen = nullptr;
    IUpgradeService* _upgradeService = nullptr;

    // Number of unlocked stations, and at the same time the index in _foodMakers of the next one
    // to unlock.
    int _deviceCount = 0;
    // Boxes placed but not yet opened. Added to _deviceCount it stays within the number of
    // stations: with 3 stations and 1 unlocked, at most 2 boxes wait.
    int _giftBoxCount = 0;
};

} // namespace Pellory
