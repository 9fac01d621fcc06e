#pragma once

#include <vector>

#include "engine/ui/pointer_handlers.h"
#include "framework/core/event/i_event.h"
#include "framework/presentation/audio/i_audio_effect.h"
#include "framework/presentation/localize/i_localize.h"
#include "framework/presentation/ui/base_screen_item.h"
#include "game/services/abstraction/i_chest_screen.h"
#include "game/ui/cards/chest_cart.h"

namespace Pellory {

class IChestService;
class ICurrencyService;
class IDecorationService;
class IHeroService;
class ILevelService;
class IRewardService;

/// Opens a chest. Its cards are granted first, so leaving early loses nothing; then each tap reveals one.
class ChestScreen final : public BaseScreenItem, public IChestScreen, public IPointerHandler {
public:
    static constexpr std::string_view GEM_CURRENCY_ID = "Gem";

    std::string_view ScreenName() const override { return SCREEN_NAME; }
    void InjectProperties(IServiceProvider& services) override;
    void SetData(EChestType chestType, Action<> onClose) override;
    void OnShow(Action<> onClose, bool showAnimation) override;
    void OnClose(float delay) override;

private:
    void Configure(const JsonView& settings) override;
    bool RespondsToPointer() const override { return _tapToOpenLabel->Object().IsActiveSelf(); }
    void OnPointerClick(const PointerEvent& event) override;

    void DealCards(EChestType chestType);
    /// True when the card is new to the player.
    bool Grant(const ChestCardBaseData& card, int count);
    void HideCards();
    /// Spins the card into view at the size of its point.
    void PopUp(ChestCart& view, const SceneObject& point);
    void ShowTapHint();
    /// A new decoration goes where the player may not look yet, so it says where to find it.
    void ShowWhereTheCardWent(const GrantedCard& granted);
    Routine ActivateButton();
    Routine PlayCartAnimation();
    Routine ShowAllCart();

    Image* _openChestImage = nullptr;
    Image* _closeChestImage = nullptr;
    Animation* _chestAnimation = nullptr;
    SceneObject* _cardPoint = nullptr;
    std::vector<SceneObject*> _cardsPoint;
    std::vector<ChestCart*> _chestCarts;
    Label* _cardNameLabel = nullptr;
    Label* _tapToOpenLabel = nullptr;
    Label* _cardPlaceLabel = nullptr;
    IChestService* _chestService = nullptr;
    IDecorationService* _decorationService = nullptr;
    IHeroService* _heroService = nullptr;
    IAudioEffect* _audioEffect = nullptr;
    IEvent* _event = nullptr;
    ICurrencyService* _currencyService = nullptr;
    IRewardService* _rewardService = nullptr;
    ILocalize* _localize = nullptr;
    ILevelService* _levelService = nullptr;
    std::vector<GrantedCard> _chestCartData;
    /// The cards revealed so far.
    std::size_t _cartShow = 0;
    /// All are laid out, and the next tap closes the screen.
    bool _claiming = false;
    Action<> _onChestClosed;
};

} // namespace Pellory
