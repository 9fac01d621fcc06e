/*
 * Slides an offer in while chests are waiting and out when none are left. Added chests, a finished
 * camera setup and the player's own taps all lead to CheckChests, which reads the count afresh.
 */
#include "game/ui/hud/menu_chest_offer.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/common/event_extension.h"
#include "game/services/abstraction/i_chest_service.h"

namespace Pellory {

void MenuChestOffer::Configure(const JsonView& settings) {
    SlidingOffer::Configure(settings);
    _chestImage = Part<Image>("chestImage");
    _chestCount = Part<Label>("chestCount");
    _chestCountHolder = Part("chestCountHolder");
}

void MenuChestOffer::Initialization(IServiceProvider& services) {
    services.SetProperties(_chestService, _event);
    ListenToEvent<EEventType::OnAddChest>(*_event, {this, &MenuChestOffer::CheckChests});
    ListenToEvent<EEventType::OnCameraSetupComplete>(*_event, {this, &MenuChestOffer::CheckChests});
    Part<Button>("showChestButton")->Clicked.Add({this, &MenuChestOffer::OnShowChestClicked});
}

void MenuChestOffer::CheckChests() {
    const int count = _chestService->ChestCount();
    if (count <= 0) {
        SlideOut();
        return;
    }
    _chestCount->SetText(std::to_string(count));
    // The number shows from two chests on; a single chest appears without it.
    _chestCountHolder->SetActive(count > 1);
    _chestImage->SetSprite(_chestService->GetChestSprite(_chestService->LastChestType()).closed);
    SlideIn();
    BroadcastEvent<EEventType::OnChestIconShowed>(*_event);
}

void MenuChestOffer::OnShowChestClicked() {
    // The count is checked again at the tap, as the button may still be on its way out.
    if (_chestService->IsChestOfferUnlocked() && _chestService->ChestCount() > 0) {
        _chestService->UseLastChest();
        // Updates the number and picture, or slides the offer out after the final chest.
        CheckChests();
    }
}

} // namespace Pellory
