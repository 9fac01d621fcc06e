/*
 * Shows a fixed set of decoration cards taken from the scene. OnInitialized connects the buttons
 * and tabs and gives the cards their services; each OnShow then refreshes them through
 * RefreshTexts, so a change made while the screen was away is picked up.
 */
#include "game/ui/cards/decoration_info_screen.h"

#include "game/data/common/ui_extension.h"
#include "game/data/keys/localize_key.h"
#include "game/ui/widgets/tab_controller.h"

namespace Pellory {

void DecorationInfoScreen::Configure(const JsonView& /*settings*/) {
    _tabController = Part<TabController>("tabs");
    _closeButton = Part<Button>("closeButton");
    _spcialButton = Part<Button>("specialButton");
    _cards = PartsIn<DecorationInfoCard>("cards");
}

void DecorationInfoScreen::OnInitialized() {
    BaseScreenItem::OnInitialized();
    _closeButton->Clicked.Add({this, &DecorationInfoScreen::OnCloseButtonClicked});
    _spcialButton->Clicked.Add({this, &DecorationInfoScreen::OnSpcoalClicked});
    _tabController->Initialization({this, &DecorationInfoScreen::OnTabSelect});
    _tabController->SelectFirstTab();
    for (DecorationInfoCard* card : _cards) {
        // SetData uses the services fetched here, so this has to happen before the first refresh.
        card->Initialization(*ServiceProvider());
    }
}

void DecorationInfoScreen::OnShow(Action<> onClose, bool showAnimation) {
    BaseScreenItem::OnShow(std::move(onClose), showAnimation);
    RefreshTexts();
}

void DecorationInfoScreen::RefreshTexts() {
    for (DecorationInfoCard* card : _cards) {
        card->SetData();
    }
}

void DecorationInfoScreen::OnTabSelect(int index) {
    // Only the first tab has a page so far.
    if (index != 0) {
        ToastExtension::ShowLocalizedToast(*ToastNotification(), LocalizeKey::Unlock_Next_Update);
    }
    // Runs for refused tabs as well, so tapping tab 2 brings the toast and leaves tab 0 active.
    _tabController->ActiveTab(0);
}

void DecorationInfoScreen::OnSpcoalClicked() {
    ToastExtension::ShowLocalizedToast(*ToastNotification(), LocalizeKey::Unlock_Next_Update);
}

} // namespace Pellory
