#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "framework/core/injection/i_service_provider.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "framework/presentation/localize/i_localize.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "framework/presentation/ui/i_toast.h"
#include "game/data/common/e_hero_slot_state.h"
#include "game/pellory.h"

namespace Orvane {
class Animation;
class Button;
class Image;
} // namespace Orvane

namespace Pellory {

class IChestService;
class IHeroService;
class ILevelService;
class IRestaurantsService;

/// Shows who works in one hero slot and for how long, or what keeps the slot shut. A tap opens the choice of heroes.
class HeroSlot final : public Behaviour {
public:
    void Initialization(IServiceProvider& services);

    SceneObject& HeroIconObject() const;
    bool TimerFillerObjectActive() const { return _timerFillerObject->IsActiveSelf(); }
    void SetTimerFillerObjectActive(bool isActive) const { _timerFillerObject->SetActive(isActive); }

private:
    void Configure(const JsonView& settings) override;
    EHeroSlotState State() const;
    void Refresh();
    void RefreshBadge();
    void ShowVacant();
    /// False when nobody is at work here.
    bool ShowRemainingTime();
    void UpdateTask();
    void OnScreenClosed(std::string_view screenName);
    void OnHeroSlotUnlocked(int slotIndex) { _slotIndexToPlayAnimation = slotIndex; }
    void PlayUnlockAnimation(int slotIndex);
    void OnSelectClicked();
    void ExplainLock() const;
    /// What a bought slot waits for before it takes a hero: a chef where the kitchen has chefs, else a waiter.
    bool NeedsChef() const;

    int _slotIndex = 0;
    Image* _heroIconImage = nullptr;
    Image* _heroTimeFillerImage = nullptr;
    Button* _heroSelectButton = nullptr;
    SceneObject* _timerFillerObject = nullptr;
    SceneObject* _canSelectHeroBadge = nullptr;
    SceneObject* _lockPanel = nullptr;
    SceneObject* _unlockWithGemPanel = nullptr;
    SceneObject* _unlockWithAdPanel = nullptr;
    SceneObject* _warningPanel = nullptr;
    SceneObject* _needsStaff = nullptr;
    SceneObject* _needsChefLabel = nullptr;
    SceneObject* _needsWaiterLabel = nullptr;
    Animation* _unlockAnimation = nullptr;

    IHeroService* _heroService = nullptr;
    IScreenStack* _screenStack = nullptr;
    ILevelService* _levelService = nullptr;
    IToast* _toast = nullptr;
    ILocalize* _localize = nullptr;
    IAnalytic* _analytic = nullptr;
    IRestaurantsService* _restaurantsService = nullptr;
    IChestService* _chestService = nullptr;

    std::string _addHeroSprite;
    std::string _heroNotUnlockedSprite;
    EHeroSlotState _state = EHeroSlotState::Hidden;
    int _slotIndexToPlayAnimation = -1;
    bool _wasHeroActive = true;
};

} // namespace Pellory
