/*
 * Connects screens to their services, hooks the screen system into the frame update, and offers a
 * pack when the station upgrade popup closes. Initialization has to come after injection, since it
 * dereferences the screen stack.
 */
#include "game/scene/startup/ui_manager.h"

#include "framework/presentation/ui/base_screen_item.h"
#include "framework/presentation/ui/i_toast_item.h"
#include "game/services/abstraction/i_pack_offers_service.h"
#include "game/ui/popups/food_maker_upgrade_screen.h"
#include "game/ui/shop/pack_offers_screen.h"

namespace Pellory {

void UIManager::Initialization(IToast& toast, IServiceProvider& serviceProvider) {
    BaseScreenItem::Initialization(*_screenStack, serviceProvider, toast);
    _updateTask->RegisterUpdateTask({this, [this] { _uiOperation->SystemUpdate(); }});
}

void UIManager::OnCloseScreen(IScreenItem& screen) {
    const EPackOffersTypes offer = _packOffersService->PendingOffer();
    // Closing any other screen leaves the offer pending for a later upgrade popup.
    if (offer == EPackOffersTypes::None || screen.ScreenName() != FoodMakerUpgradeScreen::SCREEN_NAME) {
        return;
    }
    // The closing popup has left the stack, so one screen means the head-up display alone.
    if (_screenStack->OpenScreenCount() <= 1) {
        if (auto* offerScreen = _screenStack->ShowScreen<PackOffersScreen>(
                PackOffersScreen::SCREEN_NAME, ECanvasType::ScreenCanvas, EPreviousScreenAct::Queue)) {
            offerScreen->SetData(offer);
        }
    }
    // Reached whether or not the offer was shown: with two screens still open, the count check
    // fails and the offer is consumed all the same.
    _packOffersService->ConsumePendingOffer();
}

Routine UIManager::DisableLastToast(float showTimeLength) {
    co_await WaitForSeconds(showTimeLength);
    if (_lastToast) {
        _lastToast->SetActivation(false);
    }
}

void UIManager::OnCanvasCameraChange(Camera*) {
    throw std::logic_error("Changing the canvas camera is not supported");
}

} // namespace Pellory
