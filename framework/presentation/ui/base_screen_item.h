#pragma once

#include "engine/scene/behaviour.h"
#include "framework/presentation/localize/i_localize.h"
#include "framework/presentation/ui/i_dependency_injector.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "framework/presentation/ui/i_toast.h"

namespace Orvane {
class Animation;
} // namespace Orvane

namespace Orvane::inline UIDomain {

/// What all screens share: their open and close clips, the timing of going away, and the back key.
/// From the moment a screen starts to go away it takes no input.
class BaseScreenItem : public Behaviour, public IScreenItem, public IInjectable {
public:
    static void Initialization(IScreenStack& screenHandler, IServiceProvider& serviceProvider,
                               IToast& toastNotificationHandler);
    /// Null before Initialization, and again once that screen stack is gone.
    static IScreenStack* ScreenHandler();
    static IToast* ToastNotification();
    static IServiceProvider* ServiceProvider();

    float OpenAnimationDuration() const override;
    float CloseAnimationDuration() const override;
    virtual bool CanCloseByBack() const { return true; }
    bool HasBlackScreen() const override { return true; }
    virtual bool IsActive() const { return Object().IsActiveSelf(); }
    bool HasLogEvent() const override { return true; }
    bool IsDestroy() const final { return _isDestroy; }
    void SetIsDestroy(bool isDestroy) final { _isDestroy = isDestroy; }
    void SetActivation(bool state) final;

    void InjectProperties(IServiceProvider& /*services*/) override {}
    void OnInitialized() override;
    /// Stops the screen's own routines.
    void OnShow(Action<> onClose, bool showAnimation) override;
    void OnHide(bool isDeactivate, float delay) override;
    void OnClose(float delay) override;
    void OnRequestCloseScreen(bool isLastScreen, bool showOpenAnimation) override;

    /// Null for a screen without clips.
    Animation* GetAnimation() const { return _animation; }
    void SetAnimation(Animation* animation) { _animation = animation; }

protected:
    /// Sets again the texts that code gave this screen and its items, after a change of language; labels with a term of
    /// their own follow by themselves. Called on open and closed screens alike, since a screen is kept and its items
    /// may be shown again without being set.
    virtual void RefreshTexts() {}

    virtual std::string_view OpenScreenAnimationName() const { return "PanelAnimationOpen"; }
    virtual std::string_view CloseScreenAnimationName() const { return "PanelAnimationClose"; }

    /// Takes this screen off the stack, as its close button would.
    void CloseSelf();
    void PlayAnimation(std::string_view animationName);
    Routine WaitAndAction(float delay, Action<> action);

private:
    void OnDestroy() override;
    void OnLanguageChanged() { RefreshTexts(); }
    void Leave(float delay, Action<> exit);
    void Deactivate() { SetActive(false); }
    void ForceExit() { SetActivation(false); }

    Action<> _onClose;
    Handle<ILocalize> _localize;
    Animation* _animation = nullptr;
    RoutineHandle _leaving;
    int _showCount = 0;
    bool _hasClosedLook = false;
    bool _isDestroy = false;
};

} // namespace Orvane::inline UIDomain
