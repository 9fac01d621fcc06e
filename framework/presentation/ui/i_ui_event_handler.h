#pragma once

#include "framework/presentation/ui/i_screen_item.h"
#include "framework/presentation/ui/i_toast_item.h"

namespace Orvane {
class Camera;
} // namespace Orvane

namespace Orvane::inline UIDomain {

/// Hears of all that happens on the screen stack. It may open and close screens in return.
class IUIEventHandler {
public:
    virtual ~IUIEventHandler() = default;

    virtual void OnToastRises(float showTimeLength, IToastItem& toast) = 0;
    /// The back key was pressed on the only open screen, which stays.
    virtual void OnCloseLastScreen() = 0;
    /// It is the top one again.
    virtual void OnShowScreen(IScreenItem& screen) = 0;
    virtual void OnCloseScreen(IScreenItem& screen) = 0;
    virtual void OnOpenScreen(IScreenItem& screen) = 0;
    virtual void OnHideScreen(IScreenItem& screen) = 0;
    virtual void OnScreenForceClose(IScreenItem& screen) = 0;
    virtual void OnCanvasCameraChange(Camera* newCamera) = 0;
};

} // namespace Orvane::inline UIDomain
