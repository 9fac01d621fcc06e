/*
 * Declares a screen that keeps the cards it finds in the scene and rereads them all on each
 * showing, with no list of decorations of its own.
 */
#pragma once

#include <vector>

#include "framework/presentation/ui/base_screen_item.h"
#include "game/ui/cards/decoration_info_card.h"

namespace Pellory {

// Held by pointer only, so the header needs no include for it.
class TabController;

/// The restaurant's decorations at a glance, one card for each kind.
class DecorationInfoScreen final : public BaseScreenItem {
public:
    static constexpr std::string_view SCREEN_NAME = "DecorationInfoScreen";

    std::string_view ScreenName() const override { return SCREEN_NAME; }
    void OnInitialized() override;
    void OnShow(Action<> onClose, bool showAnimation) override;

private:
    void Configure(const JsonView& settings) override;
    void RefreshTexts() override;
    void OnTabSelect(int index);
    void OnSpcoalClicked();
    void OnCloseButtonClicked() { CloseSelf(); }

    TabController* _tabController = nullptr;
    Button* _closeButton = nullptr;
    Button* _spcialButton = nullptr;
    // Plain pointers: the screen does not delete the cards.
    std::vector<DecorationInfoCard*> _cards;
};

} // namespace Pellory
