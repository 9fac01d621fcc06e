/*
 * Declares the upper part of the HUD, which shows the wallet and owns the list of side widgets to
 * start. The screen calls Initialization once, then OnShow and OnClose in turn. Wallet events end
 * in the label setters, which can also be called from outside.
 */
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/core/event/i_event.h"
#include "framework/core/injection/i_service_provider.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "game/pellory.h"

namespace Orvane {
class Button;
class Label;
} // namespace Orvane

namespace Pellory {

// Held by pointer or reference only, so the full types are needed just in the source file.
class CoinCurrency;
class FlyingIcons;
class HeroSlot;
class IAdvertiseService;
class ICurrencyService;
class ILevelService;
class MenuChestOffer;
class MenuFestivalButton;
class MenuInvestorOffer;
class PackOfferButton;

/// The wallet, the income multiplier and the settings button, and the host of the widgets along the sides.
class MainMenuHeader final : public Behaviour {
public:
    void Initialization(IServiceProvider& services);
    void OnShow();
    void OnClose();

    // Takes the new balance from the caller and does not ask the currency service, so it serves as
    // an event handler too.
    void SetCoinLebel(const CoinCurrency& wallet);
    void SetGemLabel(int gemCount);
    void ShowCoinAnimation();
    void ShowGemAnimation(int count);

    // The first hero slot, for the tutorial.
    SceneObject& HeroIconObject() const;
    // Like its setter, it works on the front slot and needs a list that is not empty.
    bool HeroTimerFillerObjectActive() const;
    void SetHeroTimerFillerObjectActive(bool isActive) const;

private:
    void Configure(const JsonView& settings) override;
    void InitializeWidgets(IServiceProvider& services);
    void RefreshWallet();
    void RefreshAddButtons();
    void OnLoadLevelDone();
    void UpdateAction();
    void OnSettingButtonClicked();
    void OnAddCoinClicked();
    void OnAddGemClicked();
    // Shows the screen first, then reports the key together with the active level index.
    void Open(std::string_view screenName, std::string_view analyticKey);

    Label* _coinLabel = nullptr;
    Label* _gemLabel = nullptr;
    // Left with an empty text while the multiplier is 1 or less.
    Label* _powerUp2x = nullptr;
    Button* _settingButton = nullptr;
    Button* _addCoinButton = nullptr;
    Button* _addGemButton = nullptr;
    SceneObject* _coinTransform = nullptr;
    SceneObject* _gemTransform = nullptr;
    SceneObject* _noAdsObject = nullptr;
    FlyingIcons* _centerPosition = nullptr;
    // Filled once by Configure; the front entry is the one the accessors use.
    std::vector<HeroSlot*> _heroSlots;
    MenuChestOffer* _chestOffer = nullptr;
    MenuInvestorOffer* _investorOffer = nullptr;
    MenuFestivalButton* _festivalButton = nullptr;
    // Found by searching below the offers row, so their number is set by the scene.
    std::vector<PackOfferButton*> _offerButtons;

    IEvent* _event = nullptr;
    ICurrencyService* _currencyService = nullptr;
    ILevelService* _levelService = nullptr;
    IAnalytic* _analytic = nullptr;
    IScreenStack* _screenStack = nullptr;
    IAdvertiseService* _advertiseService = nullptr;
};

} // namespace Pellory
