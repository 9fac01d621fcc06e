/*
 * Declares a pooled hero card that keeps itself current between calls to SetData. It holds the
 * hero, the state of the slot being filled and the look last drawn; comparing that look with the
 * present one tells it when a redraw is due. Taps go out through a callback that receives the card
 * itself, from which the owner reads the hero.
 */
#pragma once

#include <optional>

#include "engine/ui/button.h"
#include "framework/core/event/i_event.h"
#include "framework/core/pool/i_initializable.h"
#include "framework/core/pool/i_poolable.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "framework/presentation/ui/i_toast.h"
#include "game/services/abstraction/i_hero_service.h"
#include "game/ui/cards/card_summary.h"

namespace Pellory {

class AdMarks;
class HeroChestCartBaseData;
class IAdvertiseService;

/// An owned hero in the selection, with the live state of their countdown.
class SelectHeroCard final : public Behaviour, public IPoolable, public IInitializable {
public:
    static constexpr std::string_view POOL_NAME = "SelectHeroCard";

    std::string_view PoolName() const override { return POOL_NAME; }
    void OnPopOut() override;
    void OnPushBack() override;
    void Initialize(IServiceProvider& serviceProvider) override;

    // Null until the first SetData.
    const HeroChestCartBaseData* HeroCardData() const { return _heroCardData; }
    Button& SelectButton() const { return *_cardButton; }
    void SetData(const HeroChestCartBaseData& powerUpCardData, Action<SelectHeroCard&> onCardClick,
                 EHeroSlotState selectedSlotState);

private:
    // What the sprites and texts depend on, compared as a whole. The time left is kept out on
    // purpose, or each tick of the countdown would count as a new look.
    struct Look {
        EHeroState state;
        bool isSelected;

        bool operator==(const Look&) const = default;
    };

    void Configure(const JsonView& settings) override;
    void UpdateAction();
    void ShowLook(Look look);
    float TimerFill(const HeroStatus& status) const;
    void CheckAd();
    void OnHeroCardClick();
    void OnSkipCoolDownButtonClicked();
    void OnAdSeenDone(bool completelySeen);

    // The select button's sprite in each state.
    std::string _activeColor;
    std::string _coolDownColor;
    std::string _readyColor;

    CardSummary* _summary = nullptr;
    Label* _buttonLabel = nullptr;
    Label* _timerLabel = nullptr;
    SceneObject* _timerRoot = nullptr;
    Button* _cardButton = nullptr;
    Image* _timerFillImage = nullptr;
    Image* _buttonImage = nullptr;
    AdMarks* _adMarks = nullptr;
    Button* _skipCoolDownButton = nullptr;
    IHeroService* _heroService = nullptr;
    IToast* _toast = nullptr;
    IAdvertiseService* _advertiseService = nullptr;
    IAnalytic* _analytic = nullptr;
    ILocalize* _localize = nullptr;
    IEvent* _event = nullptr;
    const HeroChestCartBaseData* _heroCardData = nullptr;
    // Any value but ReadyToUse leaves the select button disabled.
    EHeroSlotState _selectedSlotState = EHeroSlotState::Hidden;
    Action<SelectHeroCard&> _onCardClick;
    // Empty means nothing valid is drawn, so the next update of a visible card draws in full.
    std::optional<Look> _shownLook;
};

} // namespace Pellory
