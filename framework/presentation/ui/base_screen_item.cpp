/*
 * Carries a screen through showing, hiding and closing. OnShow cancels pending routines and
 * activates the object; OnHide and OnClose end in Leave, which blocks input, plays the close clip
 * and runs an exit step after the delay. Hiding merely deactivates, while closing first calls the
 * callback given to OnShow and may destroy the object. The services are shared by all screens and
 * have to be set before OnInitialized for a screen to hear of language changes.
 */
#include "framework/presentation/ui/base_screen_item.h"

#include "engine/animation/animation.h"
#include "engine/ui/rect_transform.h"

namespace Orvane::inline UIDomain {

namespace {

struct SharedServices {
    // Guards the two plain pointers below: the accessors hand them out only while this handle is
    // non-null.
    Handle<IScreenStack> screenHandler;
    IToast* toastNotification = nullptr;
    IServiceProvider* serviceProvider = nullptr;
};

SharedServices shared;

} // namespace

void BaseScreenItem::Initialization(IScreenStack& screenHandler, IServiceProvider& serviceProvider,
                                    IToast& toastNotificationHandler) {
    shared = {&screenHandler, &toastNotificationHandler, &serviceProvider};
}

IScreenStack* BaseScreenItem::ScreenHandler() {
    return shared.screenHandler.Get();
}

IToast* BaseScreenItem::ToastNotification() {
    return shared.screenHandler ? shared.toastNotification : nullptr;
}

IServiceProvider* BaseScreenItem::ServiceProvider() {
    return shared.screenHandler ? shared.serviceProvider : nullptr;
}

float BaseScreenItem::OpenAnimationDuration() const {
    return _animation ? _animation->Length(OpenScreenAnimationName()) : 0.0f;
}

float BaseScreenItem::CloseAnimationDuration() const {
    return _animation ? _animation->Length(CloseScreenAnimationName()) : 0.0f;
}

void BaseScreenItem::SetActivation(bool state) {
    SetActive(state);
    if (state) {
        Object().SetAsLastSibling();
    } else if (_isDestroy) {
        // Only a screen flagged by SetIsDestroy goes for good; others stay inactive and can be
        // shown again.
        Object().Destroy();
    }
}

void BaseScreenItem::OnInitialized() {
    _animation = Object().GetBehaviour<Animation>();
    Object().SetLocalScale(1.0f);
    // A repeated initialization finds _localize set and does not subscribe twice.
    if (IServiceProvider* services = ServiceProvider(); services && !_localize) {
        _localize = services->GetService<ILocalize>();
        if (_localize) {
            _localize->OnLanguageChanged().Add({this, &BaseScreenItem::OnLanguageChanged});
        }
    }
}

void BaseScreenItem::OnDestroy() {
    if (_localize) {
        _localize->OnLanguageChanged().Remove({this, &BaseScreenItem::OnLanguageChanged});
    }
}

void BaseScreenItem::OnShow(Action<> onClose, bool showAnimation) {
    ++_showCount;
    // A clip leaves things as its last frame had them, so what the close clip hid has to be brought back.
    if (std::exchange(_hasClosedLook, false) && _animation) {
        _animation->Stop();
        // The first frame of the close clip, then the last of the open clip, give the settled open
        // look even when no animation is played below.
        _animation->Sample(CloseScreenAnimationName(), 0.0f);
        _animation->Sample(OpenScreenAnimationName(), OpenAnimationDuration());
    }
    if (showAnimation) {
        PlayAnimation(OpenScreenAnimationName());
    }
    // A screen that is shown again without a callback keeps the one it was given earlier.
    if (onClose) {
        _onClose = std::move(onClose);
    }
    RectTransform::Of(Object()).SetReceivesInput(true);
    // Cancels a pending leave, which would otherwise hide or destroy the screen just shown.
    StopAllRoutines();
    SetActivation(true);
}

// Without isDeactivate nothing changes and the screen still takes input. Unlike in OnClose, a
// negative delay means the length of the close clip, as 0 does.
void BaseScreenItem::OnHide(bool isDeactivate, float delay) {
    if (isDeactivate) {
        Leave(delay > 0.0f ? delay : CloseAnimationDuration(), {this, &BaseScreenItem::Deactivate});
    }
}

void BaseScreenItem::OnClose(float delay) {
    // If this is 2 and the callback shows the screen again, OnShow makes the count 3 and the leave
    // below is skipped.
    const int showCount = _showCount;
    // Emptied before the call, so that a callback set by a reopening inside it is kept.
    std::exchange(_onClose, nullptr)();
    // The callback may have opened this very screen again.
    if (showCount == _showCount) {
        Leave(delay == 0.0f ? CloseAnimationDuration() : delay, {this, &BaseScreenItem::ForceExit});
    }
}

void BaseScreenItem::OnRequestCloseScreen(bool isLastScreen, bool showOpenAnimation) {
    if (CanCloseByBack() && !isLastScreen) {
        shared.screenHandler->CloseScreen(ScreenName(), showOpenAnimation);
    }
}

void BaseScreenItem::CloseSelf() {
    shared.screenHandler->CloseScreen(ScreenName(), true);
}

void BaseScreenItem::PlayAnimation(std::string_view animationName) {
    if (_animation) {
        _animation->Stop();
        _animation->Play(animationName);
    }
}

// The action is held by value, so it lives in the coroutine through the wait.
Routine BaseScreenItem::WaitAndAction(float delay, Action<> action) {
    co_await WaitForSeconds(delay);
    action();
}

void BaseScreenItem::Leave(float delay, Action<> exit) {
    RectTransform::Of(Object()).SetReceivesInput(false);
    _hasClosedLook = true;
    StopRoutine(_leaving);
    // A delay of 0 or less, or an inactive object, skips the clip and exits within this call.
    if (delay > 0.0f && Object().IsActiveInHierarchy()) {
        PlayAnimation(CloseScreenAnimationName());
        _leaving = StartRoutine(WaitAndAction(delay, std::move(exit)));
    } else {
        exit();
    }
}

} // namespace Orvane::inline UIDomain
