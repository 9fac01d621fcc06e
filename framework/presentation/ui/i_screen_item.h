#pragma once

#include <string_view>

#include "engine/base/delegate.h"

namespace Orvane::inline UIDomain {

/// A screen, as the stack drives it.
class IScreenItem {
public:
    virtual ~IScreenItem() = default;

    /// The dim panel is shown behind it.
    virtual bool HasBlackScreen() const = 0;
    virtual std::string_view ScreenName() const = 0;
    virtual bool HasLogEvent() const = 0;
    virtual float CloseAnimationDuration() const = 0;
    virtual float OpenAnimationDuration() const = 0;
    /// A second copy of an open screen, which is destroyed when it goes away.
    virtual bool IsDestroy() const = 0;
    virtual void SetIsDestroy(bool isDestroy) = 0;
    virtual void SetActivation(bool state) = 0;

    virtual void OnInitialized() = 0;
    /// Also comes, without an OnHide in between, whenever the screen is the top one again.
    virtual void OnShow(Action<> onClose, bool showAnimation) = 0;
    /// A delay of 0 is the length of the close clip; a negative one closes at once.
    virtual void OnClose(float delay) = 0;
    virtual void OnHide(bool isDeactivate, float delay) = 0;
    virtual void OnRequestCloseScreen(bool isLastScreen, bool showOpenAnimation) = 0;
};

} // namespace Orvane::inline UIDomain
