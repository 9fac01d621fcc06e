/*
 * Declares the HUD part that holds the navigation buttons and their badges. Its owner calls
 * Initialization once and OnShow at each showing; after that, events and an update task keep the
 * buttons current. The parts and services are held as plain pointers that start as null and are
 * filled in by Configure and Initialization.
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "framework/core/event/i_event.h"
#include "framework/core/injection/i_service_provider.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "game/data/common/e_food_type.h"
#include "game/pellory.h"

namespace Orvane {
class Animation;
class Button;
class Image;
} // namespace Orvane

namespace Pellory {

// Forward declarations are enough, as these types appear here only as pointers and references; the
// source file includes their full definitions.
class BoostButton;
class CoinCurrency;
class IChestService;
class ICurrencyService;
class IDecorationService;
class IGameplayService;
class IGiftService;
class IHeroService;
class ILevelService;
class IRestaurantsService;
class IRewardService;
class IUpgradeService;
class IUserInterfaceService;
class RenovateButton;

/// The buttons that lead to the other screens, and their badges. A new player earns the first three one by one.
class MainMenuFooter final : public Behaviour {
public:
    // Needs the parts that Configure finds. A second call would subscribe and bind the taps again.
    void Initialization(IServiceProvider& services);
    void OnShow();

    // The three point getters dereference their button, so they may be used only after Configure.
    SceneObject& GetUpgradeButtonPoint() const;
    SceneObject& RenovateButtonPoint() const;
    SceneObject& MapButtonPoint() const;

private:
    void Configure(const JsonView& settings) override;
    void BindButtons(IServiceProvider& services);
    void Open(std::string_view screenName, EPreviousScreenAct previousScreenAct = EPreviousScreenAct::None);
    void ReportTap(std::string_view key) const;
    void OnShopButtonClicked();
    void OnCardsButtonClicked();
    void OnHeroOfDayButtonClicked();
    void OnBackToMainLevelClicked();

    void OnLoadLevelDone();
    void OnDeviceUpgraded(EFoodType foodType, int level);
    // Call it after the upgrade or shop button changes its active state, since the bar's
    // visibility is derived from those two.
    void RefreshBar();
    void OnCoinValueChanged(const CoinCurrency& wallet);
    // Also called directly by Initialization, OnShow and OnLoadLevelDone, so it must not rely on a
    // card having changed.
    void OnCardsChanged();
    bool CanLevelUpHero() const;
    bool CanLevelUpDecoration() const;
    void RefreshHeroOfDayBadge();
    void UpdateTask();

    // Shown while the upgrade button or the shop button is active.
    SceneObject* _bar = nullptr;
    Button* _backToMainLevelButton = nullptr;
    Button* _upgradeButton = nullptr;
    Button* _cardsButton = nullptr;
    Button* _shopButton = nullptr;
    Button* _mapButton = nullptr;
    Button* _heroOfDayButton = nullptr;
    Button* _selectDecorationButton = nullptr;
    BoostButton* _2xButton = nullptr;
    RenovateButton* _renovateButton = nullptr;
    Image* _renovateImage = nullptr;
    // Plays for as long as the last upgrade item can be paid for.
    Animation* _upgradeButtonAnimation = nullptr;
    SceneObject* _canUpgradeBadge = nullptr;
    // Sits on the cards button and stands for both hero and decoration cards.
    SceneObject* _upgradeCardBadge = nullptr;
    SceneObject* _decorationBadge = nullptr;
    SceneObject* _heroOfDayBadge = nullptr;
    SceneObject* _shopBadge = nullptr;

    // The services are fetched in Initialization and are not deleted here.
    IGameplayService* _gameplayService = nullptr;
    IScreenStack* _screenStack = nullptr;
    IChestService* _chestService = nullptr;
    IDecorationService* _decorationService = nullptr;
    IRestaurantsService* _restaurantsService = nullptr;
    IUpgradeService* _upgradeService = nullptr;
    ILevelService* _levelService = nullptr;
    IHeroService* _heroService = nullptr;
    IEvent* _event = nullptr;
    IUserInterfaceService* _userInterfaceService = nullptr;
    IAnalytic* _analytic = nullptr;
    ICurrencyService* _currencyService = nullptr;
    IGiftService* _giftService = nullptr;
    IRewardService* _rewardService = nullptr;
};

} // namespace Pellory
