#include "game/ui/cards/card_choice_screen.h"

#include "game/ui/shop/shop_screen.h"

namespace Pellory {
namespace {

/// With more cards than this the list fills the panel, and the button follows it instead of standing below.
constexpr int SHORT_LIST_CARDS = 2;

} // namespace

void CardChoiceScreen::Configure(const JsonView& /*settings*/) {
    _closeButton = Part<Button>("closeButton");
    _list = Part<ScrollView>("scroll");
    _unlockMoreButton = Part<Button>("unlockMoreButton");
    _unlockMoreButtonRoot = Part("unlockMoreButtonRoot");
}

void CardChoiceScreen::OnInitialized() {
    BaseScreenItem::OnInitialized();
    _closeButton->Clicked.Add({this, &CardChoiceScreen::OnCloseButtonClicked});
    _unlockMoreButton->Clicked.Add({this, &CardChoiceScreen::OnUnlockMoreButtonClicked});
}

void CardChoiceScreen::OnShow(Action<> onClose, bool showAnimation) {
    BaseScreenItem::OnShow(std::move(onClose), showAnimation);
    // The player may be back from the shop with new cards.
    if (std::exchange(_isBehindShop, false)) {
        RebuildList();
    }
}

void CardChoiceScreen::RebuildList() {
    _hasCards = true;
    const bool isLong = LoadCards() > SHORT_LIST_CARDS;
    _unlockMoreButton->Object().SetParent(isLong ? &Root() : _unlockMoreButtonRoot);
    _unlockMoreButton->Object().SetAsLastSibling();
    _unlockMoreButton->Object().SetLocalPosition({0, 0});
    _list->ScrollToStart();
}

void CardChoiceScreen::OnUnlockMoreButtonClicked() {
    _isBehindShop = true;
    ScreenHandler()->ShowScreen(ShopScreen::SCREEN_NAME, ECanvasType::ScreenCanvas, EPreviousScreenAct::Queue);
}

} // namespace Pellory
