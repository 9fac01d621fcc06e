#pragma once

#include <optional>

#include "framework/presentation/ui/base_screen_item.h"
#include "tools/playtest/attentive_player.h"
#include "tools/playtest/player/hands.h"
#include "tools/playtest/player/shopper.h"

namespace Pellory {

class FoodMakerUpgradeScreen;
class IChestService;
class IDecorationService;
class IGameplayService;
class MainMenuScreen;
class SelectHeroScreen;
class TutorialCanvas;

/// Looks at the started game a few times a second, and does the one thing that it calls for most.
/// The services tell whether there is anything to do; the scene is searched only when there is.
class Player {
public:
    Player(PlaytestSession& session, Hands& hands, bool watchesAds);

    PlayReport Play();

private:
    void Look();
    bool IsLevelLoaded() const;
    bool HasMovedOn() const;
    void NotePurchases();
    void NoteWait();
    std::optional<Purchase> WantedPurchase() const;
    bool WantsAd() const;
    bool CanRenovate() const;

    // In the restaurant. Each gives true when it has done something.
    void LookAround(const MainMenuScreen& headUpDisplay);
    bool OpenBox();
    bool OpenChest(const MainMenuScreen& headUpDisplay);
    bool OpenHeroSlot(const MainMenuScreen& headUpDisplay);
    bool TakeBoost(const MainMenuScreen& headUpDisplay);
    bool MakeRound();
    bool GoShopping(const MainMenuScreen& headUpDisplay);

    // On the screens over it.
    bool UseScreen(BaseScreenItem& screen);
    bool BuyLevels(const FoodMakerUpgradeScreen& popup);
    bool BuyItem(SceneObject& list);
    bool ChooseHero(const SelectHeroScreen& screen);
    void Dismiss(const SceneObject& screen);

    std::optional<int> SlotForAHero() const;
    std::optional<int> SlotToBuy() const;
    std::string BestReadyHero() const;

    PlaytestSession& _session;
    Hands& _hands;
    bool _watchesAds;
    Shopper _shopper;

    IAdvertiseService* _advertise = nullptr;
    IChestService* _chests = nullptr;
    ICurrencyService* _currency = nullptr;
    IDecorationService* _decorations = nullptr;
    IFoodService* _foods = nullptr;
    IHeroService* _heroes = nullptr;
    ILevelService* _levels = nullptr;
    IRestaurantsService* _restaurants = nullptr;
    IScreenStack* _screens = nullptr;
    IUpgradeService* _upgrades = nullptr;
    IUserInterfaceService* _interface = nullptr;
    IGameplayService* _gameplay = nullptr;
    TutorialCanvas* _tutorial = nullptr;

    PlayReport _report;
    int _firstRestaurant = 0;
    /// Rises with every purchase in that restaurant.
    std::optional<int> _belongings;
    double _nextRound = 0.0;
};

} // namespace Pellory
