/*
 * Holds the parts and services of one button that offers a hero slot. Its owner calls Initialize
 * once and then SetData whenever the offer may have changed, while the click and ad handlers
 * refresh it themselves.
 */
#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/core/event/i_event.h"
#include "framework/core/injection/i_service_provider.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "framework/presentation/ui/i_toast.h"
#include "game/pellory.h"

namespace Pellory {

class IAdvertiseService;
class IHeroService;
class IRestaurantsService;

/// Sells the next hero slot for gems or for ads, or says in which restaurant it will be for sale.
class AddHeroSlotButton final : public Behaviour {
public:
    void Initialize(IServiceProvider& services);
    void SetActivation(bool isActive) { SetActive(isActive); }
    // Also decides whether the button is visible at all, so it overrides an earlier SetActivation.
    void SetData();

private:
    void Configure(const JsonView& settings) override;
    void ShowAdMarkers(int remainingAds);
    void BuyWithGemClicked();
    void WatchAdClicked();
    void OnAdSeen(bool rewarded);
    // Call it after the slot is unlocked; paidWith goes to analytics as the cost.
    void AnnounceUnlock(std::string_view paidWith);

    SceneObject* _buyWithGemObject = nullptr;
    Button* _buyWithGemButton = nullptr;
    Label* _gemsLabel = nullptr;
    SceneObject* _buyWithAdObject = nullptr;
    std::vector<SceneObject*> _indicators;
    // One mark for each entry of _indicators, in the same order.
    std::vector<SceneObject*> _claimedIndicators;
    Button* _watchAdButton = nullptr;
    SceneObject* _levelNotEnoughObject = nullptr;
    Label* _neededLevelLabel = nullptr;
    Label* _gemsInLevelNotEnoughLabel = nullptr;
    IHeroService* _heroService = nullptr;
    IToast* _toast = nullptr;
    IAdvertiseService* _advertiseService = nullptr;
    IScreenStack* _screen = nullptr;
    IRestaurantsService* _restaurantsService = nullptr;
    IEvent* _event = nullptr;
    IAnalytic* _analytic = nullptr;
};

} // namespace Pellory
