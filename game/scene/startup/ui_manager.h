#pragma once

#include <tuple>

#include "engine/base/routine.h"
#include "framework/core/injection/i_service_provider.h"
#include "framework/core/task/i_update_task.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "framework/presentation/ui/i_toast.h"
#include "framework/presentation/ui/i_ui_event_handler.h"
#include "framework/presentation/ui/i_ui_operation.h"
#include "game/pellory.h"

namespace Pellory {

class IPackOffersService;

/// The game's side of the screen system: it gives the screens their services and the system its place in the frame,
/// and shows an offer that was earned while a station was being upgraded.
class UIManager final : public IUIEventHandler, public Trackable {
public:
    auto Injected() { return std::tie(_screenStack, _uiOperation, _updateTask, _packOffersService); }
    void Initialization(IToast& toast, IServiceProvider& serviceProvider);

    void OnToastRises(float, IToastItem& toast) override { _lastToast = &toast; }
    void OnCloseLastScreen() override {}
    void OnShowScreen(IScreenItem&) override {}
    void OnCloseScreen(IScreenItem& screen) override;
    void OnOpenScreen(IScreenItem&) override {}
    void OnHideScreen(IScreenItem&) override {}
    void OnScreenForceClose(IScreenItem&) override {}
    /// Throws: the game has one camera.
    void OnCanvasCameraChange(Camera* newCamera) override;

    /// For a toast view that does not time itself, as the game's does.
    Routine DisableLastToast(float showTimeLength);

private:
    IScreenStack* _screenStack = nullptr;
    IUIOperation* _uiOperation = nullptr;
    IUpdateTask* _updateTask = nullptr;
    IPackOffersService* _packOffersService = nullptr;
    IToastItem* _lastToast = nullptr;
};

} // namespace Pellory
