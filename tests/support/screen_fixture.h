/*
 * Extends the framework fixture with the screen stack, toasts and a handler that records screen
 * events as short strings. A test acts on the screens, takes the strings heard so far and compares
 * them in order. Helpers find scene objects by path and turn their canvas position into the screen
 * point that a tap needs.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ui/canvas_system.h"
#include "framework/presentation/ui/base_screen_item.h"
#include "framework/presentation/ui/ui_domain_behaviours.h"
#include "framework/presentation/ui/ui_system.h"
#include "tests/support/framework_fixture.h"

namespace Orvane::Testing {

/// Plays the game's part towards the screen stack, and writes down what it hears.
class RecordingUIHandler final : public IUIEventHandler, public Trackable {
public:
    void Initialization(IScreenStack& screens, IServiceProvider& services, IToast& toast, IUIOperation& operation,
                        IUpdateTask& updateTask) {
        BaseScreenItem::Initialization(screens, services, toast);
        // Has the screen system updated along with the other update tasks, which the fixture
        // enables once the container is built.
        updateTask.RegisterUpdateTask({&operation, &IUIOperation::SystemUpdate});
    }

    // Empties the record as it returns it, so a second call gives only what was heard since the
    // first.
    std::vector<std::string> TakeHeard() { return std::exchange(_heard, {}); }

    // Toast movement and camera changes are left out of the record, so tests need not expect them.
    void OnToastRises(float, IToastItem&) override {}
    void OnCloseLastScreen() override { _heard.emplace_back("last"); }
    void OnShowScreen(IScreenItem& screen) override { Note("show ", screen); }
    void OnCloseScreen(IScreenItem& screen) override { Note("close ", screen); }
    void OnOpenScreen(IScreenItem& screen) override { Note("open ", screen); }
    void OnHideScreen(IScreenItem& screen) override { Note("hide ", screen); }
    void OnScreenForceClose(IScreenItem& screen) override { Note("force ", screen); }
    void OnCanvasCameraChange(Camera*) override {}

private:
    // Joins the event and the screen's name: "show " and a screen named "Shop" are recorded as
    // "show Shop".
    void Note(std::string what, IScreenItem& screen) { _heard.push_back(what.append(screen.ScreenName())); }

    std::vector<std::string> _heard;
};

/// The framework with its screen stack. An override of AddServices calls this one.
class ScreenFixture : public FrameworkFixture {
protected:
    void AddServices(ServiceCollection& services) override {
        // The engine already exists when this is called, but the container is not built yet, so
        // the behaviour types are known before any service starts.
        RegisterUIDomainBehaviours(GetEngine().Behaviours());
        services.AddSingleton<IUIEventHandler, RecordingUIHandler>();
        // Registered under its own type too, so that a test can ask for it and reach TakeHeard.
        services.AddSingleton<RecordingUIHandler>();
        services.AddSingleton<IScreenStack, UISystem>(&UISystem::WaitForLoading);
        services.AddSingleton<IToast, UISystem>();
        services.AddSingleton<IUIOperation, UISystem>();
    }

    IScreenStack& Screens() const { return Get<IScreenStack>(); }
    SceneObject& Find(std::string_view path) const { return *Handle<SceneObject>(GetEngine().Root().Find(path)); }

    template <class T>
    T& Part(std::string_view path) const {
        return *Handle<T>(Find(path).GetBehaviour<T>());
    }

    Vector2 ScreenPoint(std::string_view path) const {
        const CanvasSystem& canvases = GetEngine().GetSystem<CanvasSystem>();
        return canvases.CanvasToScreen(canvases.CanvasPointOf(Find(path)));
    }

    void Tap(std::string_view path) const { Host().Tap(ScreenPoint(path)); }
};

} // namespace Orvane::Testing
