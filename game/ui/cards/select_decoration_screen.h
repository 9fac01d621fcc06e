/*
 * Declares the decoration chooser on top of the shared card choice screen, supplying its own title
 * and LoadCards. The kind set through SetData serves both to pick the cards and to tell the
 * service what a tap switches.
 */
#pragma once

#include "game/data/common/e_decoration_type.h"
#include "game/ui/cards/card_choice_screen.h"
#include "game/ui/cards/select_decoration_card.h"
#include "game/ui/widgets/pooled_list.h"

namespace Pellory {

/// Chooses which owned decoration of one kind is the active one.
class SelectDecorationScreen final : public CardChoiceScreen {
public:
    static constexpr std::string_view SCREEN_NAME = "SelectDecorationScreen";

    std::string_view ScreenName() const override { return SCREEN_NAME; }
    void InjectProperties(IServiceProvider& services) override;
    void SetData(EDecorationType decorationType);

private:
    void Configure(const JsonView& settings) override;
    int LoadCards() override;
    void OnSelectCard(std::string_view decorationCartName);

    Label* _title = nullptr;
    IDecorationService* _decorationService = nullptr;
    IChestService* _chestService = nullptr;
    IPool* _pool = nullptr;
    ILocalize* _localize = nullptr;
    PooledList<SelectDecorationCard> _lastItems;
    // A starting value only; SetData replaces it before building the list.
    EDecorationType _decorationType = EDecorationType::Blessing;
};

} // namespace Pellory
