/*
 * Declares the hero chooser for a single slot, built on the shared card choice screen. The slot's
 * index and state arrive together through SetData and stay for the life of the list: the state
 * decides whether cards can be tapped, the index where the chosen hero goes.
 */
#pragma once

#include "framework/presentation/audio/i_audio_effect.h"
#include "game/ui/cards/card_choice_screen.h"
#include "game/ui/cards/select_hero_card.h"
#include "game/ui/widgets/pooled_list.h"

namespace Pellory {

class AddHeroSlotButton;
class IChestService;

/// Sends one of the player's heroes to work in a slot.
class SelectHeroScreen final : public CardChoiceScreen {
public:
    static constexpr std::string_view SCREEN_NAME = "SelectHeroScreen";

    std::string_view ScreenName() const override { return SCREEN_NAME; }
    void InjectProperties(IServiceProvider& services) override;
    void OnInitialized() override;
    void OnClose(float delay) override;

    void SetData(int slotIndex, EHeroSlotState slotState);
    // Counted from 0, and 0 as well before the first SetData.
    int SlotIndex() const { return _selectedSlotIndex; }
    /// Null while the player has no hero.
    SceneObject* GetFirstSelectButton() const;

private:
    void Configure(const JsonView& settings) override;
    int LoadCards() override;
    void OnSelectCard(SelectHeroCard& heroCard);

    AddHeroSlotButton* _addHeroSlotButton = nullptr;
    IHeroService* _heroService = nullptr;
    IAudioEffect* _audioEffect = nullptr;
    IPool* _pool = nullptr;
    IEvent* _event = nullptr;
    IAnalytic* _analytic = nullptr;
    IChestService* _chestService = nullptr;
    PooledList<SelectHeroCard> _lastItems;
    int _selectedSlotIndex = 0;
    // Starts as a state in which the cards' select buttons would be disabled.
    EHeroSlotState _selectedSlotState = EHeroSlotState::Hidden;
};

} // namespace Pellory
