#include "game/scene/startup/ui_manager.h"

#include "framework/presentation/ui/base_screen_item.h"
#include "game/services/abstraction/i_pack_offers_service.h"
#include "game/ui/shop/pack_offers_screen.h"

namespace Pellory {
namespace {

constexpr std::string_view FOOD_MAKER_UPGRADE_SCREEN = "FoodMakerUpgradeScreen";

} // namespace

void UIManager::Initialization(IToast& toast, IServiceProvider& serviceProvider) {
    BaseScreenItem::Initialization(*_screenStack, serviceProvider, toast);
    _updateTask->RegisterUpdateTask({this, [this] { _uiOperation->SystemUpdate(); }});
}

void UIManager::OnCloseScreen(IScreenItem& screen) {
    const EPackOffersTypes offer = _packOffersService->PendingOffer();
    if (offer == EPackOffersTypes::None || screen.ScreenName() != FOOD_MAKER_UPGRADE_SCREEN) {
        return;
    }
    // The closing popup has left the stack, so one screen means the head-up display alone.
    if (_screenStack->OpenScreenCount() <= 1) {
        if (auto* offerScreen = _screenStack->ShowScreen<PackOffersScreen>(
                PackOffersScreen::SCREEN_NAME, ECanvasType::ScreenCanvas, EPreviousScreenAct::Queue)) {
            offerScreen->SetData(offer);
        }
    }
    _packOffersService->ConsumePendingOffer();
}

void UIManager::OnCanvasCameraChange(Camera*) {
    throw std::logic_error("Changing the canvas camera is not supported");
}

} // namespace Pellory
