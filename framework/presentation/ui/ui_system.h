#pragma once

#include <memory>
#include <vector>

#include "engine/base/routine.h"
#include "engine/base/text.h"
#include "framework/presentation/ui/i_aspect_ratio.h"
#include "framework/presentation/ui/i_dependency_injector.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "framework/presentation/ui/i_toast.h"
#include "framework/presentation/ui/i_ui_event_handler.h"
#include "framework/presentation/ui/i_ui_operation.h"
#include "framework/presentation/ui/i_ui_resources.h"

namespace Orvane {
class Engine;
class Input;
} // namespace Orvane

namespace Orvane::inline UIDomain {

class ImageBlackPanel;

/// Owns the two canvases, the stack of open screens, the dim and lock panels and the toasts. A screen is made when it
/// is first shown, and kept.
class UISystem final : public IAspectRatio, public IToast, public IScreenStack, public IUIOperation, public Trackable {
public:
    using Dependencies = Needs<IUIEventHandler&, IUIResources*, IDependencyInjector*, IServiceProvider&, Engine&>;
    UISystem(IUIEventHandler& eventHandler, IUIResources* resources, IDependencyInjector* dependencyInjector,
             IServiceProvider& serviceProvider, Engine& engine);

    /// Nothing may be shown before this has completed.
    Task<> WaitForLoading() { return _loading; }
    Routine WaitForLoadingCoroutine();

    IScreenItem* LastScreen() const override { return ScreenAt(OpenScreenCount() - 1); }
    int OpenScreenCount() const override { return static_cast<int>(_screenStack.size()); }
    IScreenItem* ScreenAt(int index) const override;
    void CloseScreen(std::string_view screenName, bool showOpenAnimation) override;
    SceneObject& ShowBlackScreen() override;
    void HideBlackScreen(Action<> hideBlackPanelDone) override;
    void ClearScreens(bool isCloseLastScreen) override;
    void SetBackLockState(bool state) override { _backLockState = state; }

    void ShowToast(std::string_view context, float lifeTime) override;
    void ShowToast(std::string_view context, EToastPlace typeMessage, float lifeTime) override;

    void LockAllInputs(bool isLockBack) override;
    void UnlockAllInputs(bool isUnlockBack) override;
    void ChangeCanvasCamera(Camera* newCamera) override;
    void SystemUpdate() override;

    float BaseAspect() const override { return 0.5624049f; }
    /// A window has no notch: all of it is safe.
    float TopSideSafeAreaOffset() const override { return 0.0f; }
    float CurrentAspect() const override;
    void AdjustAspect(SceneObject& gameObject) override;
    float CalculateFitterValue(float aspectRatio, float cameraAspect) const;
    /// Which side of the screen the reference layout fills: 1 for the height, 0 for the width.
    float CalculateScaleFactor() const { return CurrentAspect() > 0.56f ? 1.0f : 0.0f; }

private:
    /// One showing of a screen. A callback may put the same object back on the stack, but never the same serial.
    struct Entry {
        bool operator==(const Entry&) const = default;

        IScreenItem* screen = nullptr;
        int serial = 0;
    };

    IScreenItem* ShowScreenItem(std::string_view screenName, ECanvasType canvasType,
                                EPreviousScreenAct previousScreenAct, Action<> onClose) override;

    Task<> Load(IUIResources& resources);
    void LoadComplete(const UIMainConfig& uiMainConfig);
    SceneObject& FindCanvas(std::string_view name, const std::string& prefab, const char* failure);
    void CreateToasts(const UIMainConfig& uiMainConfig);

    IScreenItem* CheckScreenInsatiateState(std::string_view screenName, SceneObject& parent);
    IScreenItem* CreateScreen(std::string_view screenName, SceneObject& parent);
    void SetPreviousScreenState(EPreviousScreenAct previousScreenAct, const IScreenItem& newScreen, float delay);
    /// Gives whether the screen below played its open clip, or `showOpenAnimation` if none was shown again.
    bool CloseEntry(const Entry& entry, bool showOpenAnimation);
    void MatchBlackScreenToTop(bool fades);
    void ShowTopAgain(bool showAnimation);
    Entry Top() const { return _screenStack.empty() ? Entry() : _screenStack.back(); }

    Engine& _engine;
    Input& _input;
    IUIEventHandler& _uiEventHandler;
    std::unique_ptr<IUIResources> _defaultResources;
    std::unique_ptr<IDependencyInjector> _defaultInjector;
    IDependencyInjector& _dependencyInjector;
    TextMap<IScreenItem*> _screenPool;
    std::vector<UIScreenItemData> _screenItems;
    std::vector<Entry> _screenStack;
    std::vector<IToastItem*> _toastPool;
    ImageBlackPanel* _screenBackPanel = nullptr;
    SceneObject* _lockPanel = nullptr;
    SceneObject* _screenCanvasTransform = nullptr;
    SceneObject* _mainCanvasTransform = nullptr;
    int _lastSerial = 0;
    int _positionIndex = 0;
    bool _backLockState = false;
    Task<> _loading;
};

} // namespace Orvane::inline UIDomain
