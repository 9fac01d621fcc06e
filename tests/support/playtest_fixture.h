#pragma once

#include <algorithm>
#include <functional>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/local_platform.h"
#include "engine/ui/ui_probe.h"
#include "game/ui/widgets/first_loading.h"
#include "tests/support/paths.h"
#include "tools/playtest/attentive_player.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/game_state.h"
#include "tools/playtest/playtest_session.h"
#include "tools/playtest/tap_targets.h"

namespace Pellory::Testing {

using namespace Orvane::Testing;

/// The whole game, in this process, on an empty data folder. Change `setup` or `Overlay` assets, then `Start`.
/// A step that cannot be done throws, which ends the test. Only one game can run at a time.
class PlaytestFixture : public ::testing::Test {
protected:
    PlaytestFixture() {
        setup.dataFolder = _data.Path();
        setup.assetFolders = {SourceDir() / "assets", _overlay.Path()};
    }

    void TearDown() override { Stop(); }

    /// Replaces the asset file of that path, or adds one, from the next start on.
    void Overlay(const std::filesystem::path& file, std::string_view content) const { _overlay.Write(file, content); }

    /// Starts the game and runs no frame.
    void Launch() { _session = std::make_unique<PlaytestSession>(setup); }

    /// Starts the game and waits for the splash to go.
    void Start() {
        Launch();
        AwaitStart();
    }

    void AwaitStart() const {
        const Handle<FirstLoading> splash = GetEngine().Root().GetBehaviourInChildren<FirstLoading>();
        WaitUntil([&] { return !splash; });
    }

    /// A normal quit. The run must have logged no error, unless `expectsErrors` is set.
    void Stop() {
        if (_session) {
            EXPECT_TRUE(expectsErrors || _session->ErrorCount() == 0) << "The game logged errors";
            setup.now = GetEngine().Clock().UtcNow();
            _session.reset();
        }
    }

    void Restart(TimeSpan away = {}) {
        Stop();
        setup.now = setup.now + away;
        Start();
    }

    /// One command of docs/playtest.md; gives its JSON answer.
    std::string Run(std::string_view command) const {
        const Answer answer = RunCommand(Session(), command).value();
        if (answer.isError) {
            throw std::runtime_error(answer.json + Situation());
        }
        return answer.json;
    }

    void Wait(double seconds) const { Session().Wait(seconds); }

    void WaitUntil(const std::function<bool()>& condition, double maxSeconds = 30.0) const {
        for (int frames = 0; !condition(); ++frames) {
            if (frames > maxSeconds * WindowlessHost::FRAMES_PER_SECOND) {
                throw std::runtime_error("Waited in vain" + Situation());
            }
            Session().StepFrame();
        }
    }

    /// Waits a little for the target to come within reach. For the forms of `name`, see FindTarget.
    void Tap(std::string_view name) const {
        WaitUntil([&] { return CanTap(name); }, 5.0);
        Run("tap " + std::string(name));
    }

    PlayReport Play(double seconds, bool watchesAds = false) const {
        return PlayAttentively(Session(), seconds, watchesAds);
    }
    void Away(TimeSpan span) const { Session().Host().Away(span); }

    GameState State() const { return GameState::Of(Session()); }
    std::vector<TapTarget> Targets() const { return ListTargets(GetEngine()); }
    bool CanTap(std::string_view name) const { return FindTarget(Targets(), name) != nullptr; }
    bool IsOpen(std::string_view screen) const { return std::ranges::count(State().screens, screen) > 0; }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const UiProbe::Text& label : UiProbe::VisibleLabels(GetEngine())) {
            texts.push_back(label.text);
        }
        return texts;
    }

    /// Unlike the driver, a test may also use a service to set the stage.
    template <class T>
    T& Get() const {
        return Session().Get<T>();
    }
    /// The stand-ins, with their switches for faults. Each start has new ones.
    LocalPlatform& Platform() const { return Session().Game().Platform(); }
    Engine& GetEngine() const { return Session().GetEngine(); }
    PlaytestSession& Session() const { return *_session; }
    const TempDir& DataDir() const { return _data; }

    PlaytestSetup setup;
    bool expectsErrors = false;

private:
    std::string Situation() const {
        std::string text = "\n" + RunCommand(Session(), "state")->json + "\nTargets:";
        for (const TapTarget& target : Targets()) {
            text += ' ' + target.name;
        }
        return text;
    }

    TempDir _data;
    TempDir _overlay;
    std::unique_ptr<PlaytestSession> _session;
};

} // namespace Pellory::Testing
