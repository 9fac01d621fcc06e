#pragma once

#include <functional>

#include "engine/scene/engine.h"
#include "framework/core/task/i_task_runner.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "framework/presentation/tutorial/tutorial_session_data.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "game/data/common/event_extension.h"
#include "game/services/tutorial/e_hand_approach.h"

namespace Pellory {

class FoodMakerGroup;
class ILevelService;
class ITutorialService;
class MainMenuScreen;
class TutorialCanvas;

/// What the game's tutorial sessions share: waiting for their moment, pointing, and reporting their steps.
/// No step is saved. A session that is taken up again begins anew, and before any restaurant is loaded.
class GuidedSession : public TutorialSessionData {
public:
    std::string_view TutorialKey() const final { return AssetName(); }
    void Initialization(IServiceProvider& serviceProvider) final;

protected:
    enum class EDarkPanel { Off, On, PerSwitch };

    /// Takes the session's own services and arms its first step.
    virtual void Begin(IServiceProvider& services) = 0;
    /// Follows the restaurant's number in the analytics.
    virtual std::string_view StepName() const = 0;

    /// The session lives on afterwards, and may still be listening.
    void End();
    bool HasEnded() const { return _hasEnded; }
    void Report(std::string_view action) const;

    /// At once if the condition holds, else in the first frame in which it does.
    void When(std::function<bool()> condition, Action<> step);
    /// Once, at the next opening or closing of that screen. A session waits for one screen at a time.
    void WhenOpened(std::string_view screenName, Action<> step);
    void WhenClosed(std::string_view screenName, Action<> step);

    bool IsLevelLoaded() const;
    bool IsOnTop(std::string_view screenName) const;
    /// The restaurant is there, and nothing but the head-up display covers it.
    bool IsRestaurantInView() const;
    /// False while a screen is open that only the player or the game may close, such as the idle income's.
    bool MayInterrupt() const;
    void CloseTopmostPopup();

    MainMenuScreen& HeadUpDisplay() const;
    /// Hidden ones too.
    std::vector<FoodMakerGroup*> StationGroups() const;
    void SetStationsShown(bool areShown) const;
    /// The hand keeps off a control's caption by coming from below it, from above where the screen ends below it, or
    /// from a side where other text lies above and below.
    void PointAtControl(SceneObject& control, EDarkPanel darkPanel, EHandApproach approach);
    bool IsDark(EDarkPanel darkPanel) const;

    IEvent* _event = nullptr;
    IScreenStack* _screen = nullptr;
    ITaskRunner* _taskRunner = nullptr;
    TutorialCanvas* _tutorialCanvas = nullptr;

private:
    template <EEventType Event>
    void OnScreenEvent(std::string_view screenName);

    Engine* _engine = nullptr;
    IAnalytic* _analytic = nullptr;
    ILevelService* _levelService = nullptr;
    ITutorialService* _tutorialService = nullptr;

    std::string _awaitedScreen;
    Action<> _screenStep;
    bool _isBeginning = false;
    bool _hasEnded = false;
};

} // namespace Pellory
