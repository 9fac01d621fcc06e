#pragma once

#include <string_view>

#include "engine/base/delegate.h"
#include "framework/presentation/ui/i_screen_item.h"
#include "framework/presentation/ui/ui_types.h"

namespace Orvane {
class SceneObject;
} // namespace Orvane

namespace Orvane::inline UIDomain {

/// The open screens, from bottom to top.
class IScreenStack {
public:
    virtual ~IScreenStack() = default;

    virtual IScreenItem* LastScreen() const = 0;
    virtual int OpenScreenCount() const = 0;
    /// Counted from the bottom; null out of range.
    virtual IScreenItem* ScreenAt(int index) const = 0;

    /// Null for a name that is not configured. Throws std::bad_cast when the screen is no T.
    template <class T = IScreenItem>
    T* ShowScreen(std::string_view screenName, ECanvasType canvasType, EPreviousScreenAct previousScreenAct,
                  Action<> onClose = nullptr) {
        return As<T>(ShowScreenItem(screenName, canvasType, previousScreenAct, std::move(onClose)));
    }

    /// Closes every screen of that name that is open now.
    virtual void CloseScreen(std::string_view screenName, bool showOpenAnimation) = 0;
    virtual SceneObject& ShowBlackScreen() = 0;
    virtual void HideBlackScreen(Action<> hideBlackPanelDone) = 0;
    /// Closes at once all screens, or all but the bottom one.
    virtual void ClearScreens(bool isCloseLastScreen) = 0;
    bool IsScreenInList(std::string_view targetName) const { return FindScreenItem(targetName) != nullptr; }

    /// The lowest of that name, or null. Throws std::bad_cast when it is no T.
    template <class T = IScreenItem>
    T* FindScreenInStack(std::string_view screenName) const {
        return As<T>(FindScreenItem(screenName));
    }

    virtual void SetBackLockState(bool state) = 0;

protected:
    virtual IScreenItem* ShowScreenItem(std::string_view screenName, ECanvasType canvasType,
                                        EPreviousScreenAct previousScreenAct, Action<> onClose) = 0;

private:
    IScreenItem* FindScreenItem(std::string_view screenName) const {
        for (int i = 0; i < OpenScreenCount(); ++i) {
            if (ScreenAt(i)->ScreenName() == screenName) {
                return ScreenAt(i);
            }
        }
        return nullptr;
    }

    template <class T>
    static T* As(IScreenItem* screen) {
        return screen ? &dynamic_cast<T&>(*screen) : nullptr;
    }
};

} // namespace Orvane::inline UIDomain
