/*
 * Shows named screens as a stack and keeps the dim panel, toasts and input lock alongside it.
 * Loading fills in the canvases, panels and screen table that later calls rely on, so it has to
 * finish first. Opening takes a screen from the pool or builds one, settles the screen beneath,
 * then pushes an entry with a new serial. Closing takes the entry off the stack before the
 * screen's own close callback runs, and compares entries afterwards to notice callbacks that
 * changed the stack themselves.
 */
#include "framework/presentation/ui/ui_system.h"

#include <algorithm>
#include <ranges>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/rect_transform.h"
#include "framework/presentation/ui/default_dependency_injector.h"
#include "framework/presentation/ui/default_resourse_loader.h"
#include "framework/presentation/ui/image_black_panel.h"

namespace Orvane::inline UIDomain {

namespace {

// A negative delay marks a forced close; the ordinary close in CloseEntry passes zero.
constexpr float AT_ONCE = -1.0f;
constexpr float TOAST_STEP = 70.0f;
constexpr float TOAST_PLACE_HEIGHT = 550.0f;
constexpr float FITTER_MARGIN = 0.015f;

// Turns a missing behaviour into a DataError, so callers get a reference they need not check.
template <class T>
T& Require(SceneObject& object, std::string_view what) {
    T* behaviour = object.GetBehaviour<T>();
    if (!behaviour) {
        object.Destroy();
        throw DataError(fmt::format("The template \"{}\" is no {}", object.Name(), what));
    }
    return *behaviour;
}

// Height of the first toast slot; ShowToast adds the slot's own step. Up and Down mirror each
// other at 550 and -550.
float ToastBaseHeight(EToastPlace place) {
    return place == EToastPlace::Up ? TOAST_PLACE_HEIGHT : place == EToastPlace::Mid ? 0.0f : -TOAST_PLACE_HEIGHT;
}

} // namespace

// A default loader or injector is made, and owned here, only when the caller passes null. Members
// initialise in declaration order, so each default exists before it is used, and _loading comes
// last because Load writes to the other members.
UISystem::UISystem(IUIEventHandler& eventHandler, IUIResources* resources, IDependencyInjector* dependencyInjector,
                   IServiceProvider& serviceProvider, Engine& engine)
    : _engine(engine),
      _input(engine.GetSystem<Input>()),
      _uiEventHandler(eventHandler),
      _defaultResources(resources ? nullptr : std::make_unique<DefaultResourseLoader>(engine)),
      _defaultInjector(dependencyInjector ? nullptr : std::make_unique<DefaultDependencyInjector>(serviceProvider)),
      _dependencyInjector(dependencyInjector ? *dependencyInjector : *_defaultInjector),
      _loading(Load(resources ? *resources : *_defaultResources)) {}

Routine UISystem::WaitForLoadingCoroutine() {
    co_await _loading;
}

// The loader is held by reference across the co_await, so one passed in from outside has to
// outlive the loading. The shared pointer keeps the configuration alive while LoadComplete reads
// it.
Task<> UISystem::Load(IUIResources& resources) {
    const auto loading = resources.LoadResourceAsync(std::string(UIMainConfig::RESOURCES_PATH));
    const std::shared_ptr<const UIMainConfig> config = co_await loading;
    LoadComplete(*config);
}

void UISystem::LoadComplete(const UIMainConfig& uiMainConfig) {
    _screenItems = uiMainConfig.ScreenItems();
    // The canvases come first because the lock panel, the toasts and the dim panel are all given
    // the screen canvas.
    _mainCanvasTransform = &FindCanvas("MainCanvas", uiMainConfig.MainCanvasPrefab(), "The main canvas has not found");
    _screenCanvasTransform =
        &FindCanvas("ScreenCanvas", uiMainConfig.ScreenCanvasPrefab(), "The screen canvas has not found");
    _lockPanel = &_engine.Instantiate(uiMainConfig.ScreenLockPanel(), _screenCanvasTransform);
    _lockPanel->SetActive(false);
    CreateToasts(uiMainConfig);
    _screenBackPanel =
        &Require<ImageBlackPanel>(_engine.Instantiate(uiMainConfig.ScreenBlackPanelPrefab()), "dim panel");
    _screenBackPanel->Initialization("ScreensBlackScreen", *_screenCanvasTransform);
}

// A canvas already in the scene wins over the prefab. With neither, this throws, so a completed
// load leaves no canvas pointer null.
SceneObject& UISystem::FindCanvas(std::string_view name, const std::string& prefab, const char* failure) {
    if (SceneObject* canvas = _engine.Root().Find(name)) {
        return *canvas;
    }
    if (prefab.empty()) {
        throw std::out_of_range(failure);
    }
    return _engine.Instantiate(prefab);
}

// Without a prefab the pool stays empty and both ShowToast calls do nothing. Views lacking an
// IToastItem are not pooled, so the pool can be smaller than PopupPoolCount.
void UISystem::CreateToasts(const UIMainConfig& uiMainConfig) {
    if (uiMainConfig.ToastPrefab().empty()) {
        Log::Error("ToastPrefab has no assign object");
        return;
    }
    for (int i = 0; i < uiMainConfig.PopupPoolCount(); ++i) {
        SceneObject& view = _engine.Instantiate(uiMainConfig.ToastPrefab(), _screenCanvasTransform);
        if (IToastItem* toast = view.GetBehaviour<IToastItem>()) {
            _toastPool.push_back(toast);
            toast->Initialization();
        }
    }
}

// Index 0 is the oldest open screen. LastScreen relies on the range check: with an empty stack it
// asks for index -1 and gets null.
IScreenItem* UISystem::ScreenAt(int index) const {
    return index >= 0 && index < OpenScreenCount() ? _screenStack[static_cast<std::size_t>(index)].screen : nullptr;
}

IScreenItem* UISystem::ShowScreenItem(std::string_view screenName, ECanvasType canvasType,
                                      EPreviousScreenAct previousScreenAct, Action<> onClose) {
    SceneObject& parent = canvasType == ECanvasType::MainCanvas ? *_mainCanvasTransform : *_screenCanvasTransform;
    IScreenItem* screen = screenName.empty() ? nullptr : CheckScreenInsatiateState(screenName, parent);
    // An empty or unknown name ends here, before the dim panel or the stack has been touched.
    if (!screen) {
        return nullptr;
    }
    if (screen->HasBlackScreen()) {
        _screenBackPanel->ShowIn();
    } else {
        _screenBackPanel->SetActivation(false);
    }
    // Read before the previous screen is settled. If a screen is reopened over itself with
    // ForceClose, it has left the stack by the second check, yet its pooled object is the one just
    // told to close.
    const bool wasOpen = IsScreenInList(screenName);
    SetPreviousScreenState(previousScreenAct, *screen, 0.0f);
    // Asked twice, because the previous screen's close callback may have opened this one meanwhile.
    if (wasOpen || IsScreenInList(screenName)) {
        // A second showing gets an object of its own, kept out of the pool and marked for
        // destruction. The name was already resolved above, so the lookup succeeds again.
        screen = CreateScreen(screenName, parent);
        screen->SetIsDestroy(true);
    }
    // Pushed before OnShow, so callbacks from there already find this screen on top.
    _screenStack.push_back({screen, ++_lastSerial});
    screen->OnShow(std::move(onClose), true);
    _uiEventHandler.OnOpenScreen(*screen);
    return screen;
}

// The parent matters only when the screen is first created; a pooled one is returned as it is. A
// failed creation is not pooled, so the next request tries again.
IScreenItem* UISystem::CheckScreenInsatiateState(std::string_view screenName, SceneObject& parent) {
    if (const auto cached = _screenPool.find(screenName); cached != _screenPool.end()) {
        return cached->second;
    }
    IScreenItem* screen = CreateScreen(screenName, parent);
    if (screen) {
        _screenPool.emplace(screenName, screen);
    }
    return screen;
}

IScreenItem* UISystem::CreateScreen(std::string_view screenName, SceneObject& parent) {
    const auto item = std::ranges::find(_screenItems, screenName, &UIScreenItemData::ScreenKey);
    if (item == _screenItems.end()) {
        Log::Error("{} not found", screenName);
        return nullptr;
    }
    SceneObject& object = _engine.Instantiate(item->ScreenPrefab(), &parent);
    auto& screen = Require<IScreenItem>(object, "screen");
    try {
        // Injection precedes OnInitialized, so the screen can use its dependencies there.
        if (auto* injectable = dynamic_cast<IInjectable*>(&screen)) {
            _dependencyInjector.Inject(*injectable);
        }
        screen.OnInitialized();
    } catch (...) {
        // Left there it would cover the game, with nothing to close it.
        object.Destroy();
        throw;
    }
    // A new screen stays inactive until ShowScreenItem calls OnShow.
    screen.SetActivation(false);
    return &screen;
}

void UISystem::SetPreviousScreenState(EPreviousScreenAct previousScreenAct, const IScreenItem& newScreen, float delay) {
    if (_screenStack.empty()) {
        return;
    }
    IScreenItem& previous = *LastScreen();
    // Zero or less asks for a delay worked out from the two screens, which is what ShowScreenItem
    // passes.
    if (delay <= 0.0f) {
        delay = previous.HasBlackScreen() && !newScreen.HasBlackScreen() ? 0.0f : previous.OpenAnimationDuration();
    }
    switch (previousScreenAct) {
        case EPreviousScreenAct::None:
            previous.OnHide(false, 0.0f);
            _uiEventHandler.OnHideScreen(previous);
            break;
        case EPreviousScreenAct::Close:
            // A lone screen is left as it is, so Close takes effect only from two open screens up.
            if (OpenScreenCount() > 1) {
                _screenStack.pop_back();
                previous.OnClose(delay);
                _uiEventHandler.OnCloseScreen(previous);
            }
            break;
        case EPreviousScreenAct::Queue:
            previous.OnHide(previous.HasBlackScreen() || !newScreen.HasBlackScreen(), delay);
            _uiEventHandler.OnHideScreen(previous);
            break;
        case EPreviousScreenAct::ForceClose:
            _screenStack.pop_back();
            previous.OnClose(AT_ONCE);
            _uiEventHandler.OnScreenForceClose(previous);
            break;
    }
}

void UISystem::CloseScreen(std::string_view screenName, bool showOpenAnimation) {
    // Callbacks may change the stack during the loop, so it walks a copy, newest first. An entry
    // that a callback has already closed erases nothing and is skipped.
    const std::vector<Entry> entries = _screenStack;
    for (const Entry& entry : std::views::reverse(entries)) {
        if (entry.screen->ScreenName() == screenName && std::erase(_screenStack, entry) > 0) {
            // Fed back into the loop: once one reshow goes without animation, the later ones do
            // too.
            showOpenAnimation = CloseEntry(entry, showOpenAnimation);
        }
    }
}

bool UISystem::CloseEntry(const Entry& entry, bool showOpenAnimation) {
    IScreenItem& closed = *entry.screen;
    // The closed entry is already off the stack, so this is what remains on top. If a callback
    // opens or closes something and the top changes, the comparison below fails and the reshow is
    // left to that nested call.
    const Entry top = Top();
    closed.OnClose(0.0f);
    _uiEventHandler.OnCloseScreen(closed);
    if (_screenStack.empty()) {
        if (closed.HasBlackScreen()) {
            _screenBackPanel->DisableScreen();
        }
    } else if (Top() == top) {
        MatchBlackScreenToTop(closed.CloseAnimationDuration() > 0.0f);
        showOpenAnimation = showOpenAnimation && !closed.HasBlackScreen();
        ShowTopAgain(showOpenAnimation);
    }
    return showOpenAnimation;
}

void UISystem::ClearScreens(bool isCloseLastScreen) {
    // entries.front() below needs at least one entry.
    if (_screenStack.empty()) {
        return;
    }
    const std::vector<Entry> entries = _screenStack;
    // Closes from the bottom up. With A, B and C open and false passed, B and then C are closed
    // and A is shown again; with true, all three go.
    for (const Entry& entry : entries | std::views::drop(isCloseLastScreen ? 0 : 1)) {
        if (std::erase(_screenStack, entry) > 0) {
            entry.screen->OnClose(AT_ONCE);
            _uiEventHandler.OnScreenForceClose(*entry.screen);
        }
    }
    // Fails if the bottom entry was closed too, or if a callback opened a screen, since that one
    // has a new serial.
    if (Top() == entries.front()) {
        ShowTopAgain(false);
    }
}

// Needs a non-empty stack, as ShowTopAgain does, because both dereference LastScreen. A panel
// already showing is not started again.
void UISystem::MatchBlackScreenToTop(bool fades) {
    if (LastScreen()->HasBlackScreen()) {
        if (!_screenBackPanel->IsShowing()) {
            _screenBackPanel->ShowIn();
        }
    } else if (_screenBackPanel->Activation()) {
        fades ? _screenBackPanel->FadeOut(nullptr) : _screenBackPanel->DisableScreen();
    }
}

void UISystem::ShowTopAgain(bool showAnimation) {
    IScreenItem& top = *LastScreen();
    top.OnShow(nullptr, showAnimation);
    // A return to the top is reported differently from a first showing, which raises OnOpenScreen.
    _uiEventHandler.OnShowScreen(top);
}

SceneObject& UISystem::ShowBlackScreen() {
    _screenBackPanel->ShowIn();
    return _screenBackPanel->TransformRef();
}

void UISystem::HideBlackScreen(Action<> hideBlackPanelDone) {
    _screenBackPanel->FadeOut(std::move(hideBlackPanelDone));
}

// Reuses the first pooled toast and leaves its position and the rotating index alone.
void UISystem::ShowToast(std::string_view context, float lifeTime) {
    if (!_toastPool.empty()) {
        _toastPool.front()->SetData(context);
        _uiEventHandler.OnToastRises(lifeTime, *_toastPool.front());
    }
}

void UISystem::ShowToast(std::string_view context, EToastPlace typeMessage, float lifeTime) {
    if (_toastPool.empty()) {
        return;
    }
    // Slots are taken in turn, with one index shared by all places. With three toasts, Up gives
    // heights 550, 620 and 690, then 550 again, reusing the first toast.
    IToastItem& toast = *_toastPool[static_cast<std::size_t>(_positionIndex)];
    toast.SetData(context);
    toast.SetPosition({0.0f, ToastBaseHeight(typeMessage) + static_cast<float>(_positionIndex) * TOAST_STEP});
    _positionIndex = (_positionIndex + 1) % static_cast<int>(_toastPool.size());
    _uiEventHandler.OnToastRises(lifeTime, toast);
}

void UISystem::LockAllInputs(bool isLockBack) {
    // Passing false keeps an earlier back lock; it takes UnlockAllInputs(true) or
    // SetBackLockState(false) to clear it.
    _backLockState = _backLockState || isLockBack;
    // Toasts and screens join this canvas after the panel does, so it has to be moved to the end
    // again.
    _lockPanel->SetAsLastSibling();
    _lockPanel->SetActive(true);
}

// Locks are not counted: one call removes the panel however many times it was locked.
void UISystem::UnlockAllInputs(bool isUnlockBack) {
    _backLockState = _backLockState && !isUnlockBack;
    _lockPanel->SetActive(false);
}

void UISystem::ChangeCanvasCamera(Camera* newCamera) {
    _engine.GetSystem<CanvasSystem>().SetWorldCamera(newCamera);
    _uiEventHandler.OnCanvasCameraChange(newCamera);
}

void UISystem::SystemUpdate() {
    if (!_input.WasBackPressed() || _backLockState || _screenStack.empty()) {
        return;
    }
    // Taken before the request, because handling it may change the stack.
    const bool isLastScreen = OpenScreenCount() == 1;
    LastScreen()->OnRequestCloseScreen(isLastScreen, !isLastScreen);
    if (isLastScreen) {
        _uiEventHandler.OnCloseLastScreen();
    }
}

float UISystem::CurrentAspect() const {
    const Vector2 size = _engine.GetSystem<CanvasSystem>().Size();
    return size.x / size.y;
}

// Only a view narrower than the base aspect is adjusted; at or above it the ratio is left alone.
void UISystem::AdjustAspect(SceneObject& gameObject) {
    if (CurrentAspect() < BaseAspect()) {
        RectTransform& rect = RectTransform::Of(gameObject);
        rect.SetAspectRatio(CalculateFitterValue(rect.AspectRatio(), CurrentAspect()));
    }
}

// For a ratio of 1.0 and a camera aspect of 0.45, 0.45 / 0.5624 is about 0.800, and the margin
// brings it to 0.785.
float UISystem::CalculateFitterValue(float aspectRatio, float cameraAspect) const {
    return aspectRatio * cameraAspect / BaseAspect() - FITTER_MARGIN;
}

} // namespace Orvane::inline UIDomain
