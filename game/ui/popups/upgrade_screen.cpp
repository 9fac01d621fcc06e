/*
 * Lists the upgrades still on offer and rebuilds the list each time the screen is shown. Rows are
 * borrowed from the pool and remembered in _lastItems. They go back through ClearRows, or by
 * themselves when bought. Closing leaves them in place until the next showing or the end of the
 * level.
 */
#include "game/ui/popups/upgrade_screen.h"

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/data/common/event_extension.h"
#include "game/data/common/pool_extention.h"
#include "game/data/keys/audio_key.h"
#include "game/services/abstraction/i_upgrade_service.h"
#include "game/ui/popups/upgrade_item.h"

namespace Pellory {

void UpgradeScreen::Configure(const JsonView&) {
    _allUpgradesDone = Part("allUpgradesDone");
    _scroll = Part<ScrollView>("scroll");
}

void UpgradeScreen::OnInitialized() {
    BaseScreenItem::OnInitialized();
    ServiceProvider()->SetProperties(_upgradeService, _event, _pool, _audioEffect);
    _hideHUDButton.emplace(*Part<Button>("hideHUDButton"), *ScreenHandler());
    Part<Button>("closeButton")->Clicked.Add({this, &UpgradeScreen::OnCloseClicked});
    // The rows point into the level's list, which goes with the level.
    ListenToEvent<EEventType::OnLevelClose>(*_event, {this, &UpgradeScreen::ClearRows});
}

void UpgradeScreen::OnShow(Action<> onClose, bool showAnimation) {
    BaseScreenItem::OnShow(std::move(onClose), showAnimation);
    _audioEffect->PlayEffect(AudioKey::PopupOpen);
    // Rows from the last showing may still be here and would otherwise stand beside the new ones.
    ClearRows();
    FillRows();
    _scroll->ScrollToStart();
    BroadcastEvent<EEventType::OnScreenOpened>(*_event, SCREEN_NAME);
}

SceneObject* UpgradeScreen::GetFirstItemPoint() const {
    return _lastItems.empty() ? nullptr : &_lastItems.front()->UpgradeButtonPoint();
}

void UpgradeScreen::FillRows() {
    for (const auto& [item, index] : _upgradeService->GetUpgradeDataItems()) {
        UpgradeItem& row = PoolExtention::Take<UpgradeItem>(*_pool, UpgradeItem::POOL_NAME);
        row.SetParent(_scroll->Content());
        // The index comes from the service and need not match the row's position: with item 0
        // bought, the first row may carry index 1.
        row.SetData(*item, index, {this, &UpgradeScreen::OnItemRemoved});
        _lastItems.push_back(&row);
    }
    _allUpgradesDone->SetActive(_lastItems.empty());
}

void UpgradeScreen::ClearRows() {
    for (UpgradeItem* row : _lastItems) {
        _pool->AddGameBehavior(*row, row->PoolName());
    }
    _lastItems.clear();
}

// The row has already put itself back into the pool, so it is only forgotten here.
void UpgradeScreen::OnItemRemoved(UpgradeItem& row) {
    std::erase(_lastItems, &row);
    _allUpgradesDone->SetActive(_lastItems.empty());
}

void UpgradeScreen::OnCloseClicked() {
    if (!_closeBuutonLuckedByTutorial) {
        CloseSelf();
        _audioEffect->PlayEffect(AudioKey::CloseScreen);
    }
}

} // namespace Pellory
