/*
 * Checks the order of work inside a frame: updates, routines, tasks, destruction and the clocks.
 * Probe writes a note at each step of its routines and hands its Update to a replaceable action,
 * so a test can put any behaviour there and compare the notes. Time moves on only as the tests run
 * frames on the bare engine or advance its steady clock by hand.
 */
#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "tests/engine/bare_engine.h"

namespace Orvane {
namespace {

using testing::ElementsAre;

class Probe final : public Behaviour {
public:
    Routine Count(float seconds) {
        notes.push_back("begin");
        co_await WaitForSeconds(seconds);
        notes.push_back("end");
    }

    // Goes through each kind of wait in turn: a nested routine, a nested routine that fails, a
    // worker's result and the end of the frame. The notes show that each one finishes before the
    // next begins.
    Routine Everything() {
        co_await Count(0.25f);
        // An exception in an awaited routine comes out of the co_await, like one from a plain
        // call.
        try {
            co_await Fail();
        } catch (const std::runtime_error& error) {
            notes.push_back(error.what());
        }
        const Task<std::string> work = GetEngine().RunOnWorker([] { return std::string("worked"); });
        notes.push_back(co_await work);
        co_await WaitForEndOfFrame();
        notes.push_back("done");
    }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("failed");
    }

    Routine Vanish() {
        co_await NextFrame();
        // The body runs on to its next wait even though its object is now inactive. Only there
        // does the routine end.
        SetActive(false);
        notes.push_back("ran on");
        co_await NextFrame();
        notes.push_back("resumed");
    }

    // A task rather than a routine, for comparison: it waits on the engine's Delay, which takes no
    // notice of the time scale. The flag is held by reference and has to outlive the wait.
    Task<> SetLater(bool& flag) {
        co_await GetEngine().Delay(0.25f);
        flag = true;
    }

    std::vector<std::string> notes;
    Action<> onUpdate;

private:
    // Asks for updates, so that Update reaches whatever action the test has set.
    void Awake() override { SetUpdating(true); }
    void Update() override { onUpdate(); }
};

struct FrameLoop : testing::Test {
    Probe& AddProbe() { return engine->CreateObject("probe").AddBehaviour<Probe>(); }

    Testing::BareEngine engine;
};

TEST_F(FrameLoop, RoutinesNestAwaitTasksAndPassOnFailures) {
    Probe& probe = AddProbe();
    probe.StartRoutine(probe.Everything());
    // StartRoutine runs the body up to its first wait straight away, before any frame.
    EXPECT_THAT(probe.notes, ElementsAre("begin"));
    engine.Run(1);
    EXPECT_THAT(probe.notes, ElementsAre("begin"));
    engine.Run(3);
    EXPECT_THAT(probe.notes, ElementsAre("begin", "end", "failed", "worked", "done"));
}

TEST_F(FrameLoop, ARoutineThatDeactivatesItsObjectStopsAtItsNextWait) {
    Probe& probe = AddProbe();
    probe.StartRoutine(probe.Vanish());
    engine.Run();
    // Activating the object again does not revive the routine, so "resumed" never appears.
    probe.SetActive(true);
    engine.Run(3);
    EXPECT_THAT(probe.notes, ElementsAre("ran on"));
}

TEST_F(FrameLoop, TimeScaleHoldsRoutinesButNotDelays) {
    Probe& probe = AddProbe();
    bool isSet = false;
    engine->SetTimeScale(0.0f);
    probe.StartRoutine(probe.Count(0.25f));
    probe.SetLater(isSet);
    engine.Run(4);
    EXPECT_THAT(probe.notes, ElementsAre("begin"));
    EXPECT_TRUE(isSet);
}

TEST_F(FrameLoop, DestructionWaitsForTheFrameAndDropsPendingTasks) {
    Probe& first = AddProbe();
    // A handle instead of a reference, because the object goes away during the test and the handle
    // then tests as false.
    const Handle<Probe> second = &AddProbe();
    bool isSet = false;
    bool hasUpdated = false;
    // Switching itself off makes this run once. In the next frame the handle would be null, and
    // Destroy would be called through it.
    first.onUpdate = {&first, [&] { second->Object().Destroy(), first.SetEnabled(false); }};
    second->onUpdate = {&first, [&] { hasUpdated = true; }};
    second->SetLater(isSet);

    engine.Run(4);
    // The second probe still gets its update in the frame that asked for its destruction.
    EXPECT_TRUE(hasUpdated);
    EXPECT_FALSE(second);
    // The delay would have ended within these frames, as it does in the time scale test, but the
    // task was dropped together with its object.
    EXPECT_FALSE(isSet);
}

TEST_F(FrameLoop, AFailureIsLoggedAndCostsOnlyItsOwnStep) {
    Probe& failing = AddProbe();
    Probe& sound = AddProbe();
    int updates = 0;
    // The failing probe comes first, so its exception would keep the sound one from updating if it
    // ended the whole frame.
    failing.onUpdate = {&failing, [] { throw std::runtime_error("burnt"); }};
    sound.onUpdate = {&sound, [&] { ++updates; }};

    const Log::Capture log;
    sound.StartRoutine(sound.Fail());
    engine.Run();
    EXPECT_EQ(updates, 1);
    // The update's failure is logged before the routine's, and both stay out of the caller's way.
    EXPECT_THAT(log.Lines(), ElementsAre("burnt", "failed"));
}

TEST_F(FrameLoop, AFrameReadsTheSteadyClockOnceAndBetweenFramesItIsReadAfresh) {
    Probe& probe = AddProbe();
    std::vector<TimeSpan> seen;
    probe.onUpdate = {&probe, [&] {
                          seen.push_back(engine->SteadyNow());
                          // A frame that takes long: its readers still agree on when it is.
                          engine.SteadyClock().Advance(2.0);
                          seen.push_back(engine->SteadyNow());
                          // Leaves the frame by way of a failure, to show that the held time is
                          // let go then too.
                          throw std::runtime_error("burnt");
                      }};
    engine.SteadyClock().Advance(1.0);
    const Log::Capture log;
    engine.Run();
    // Both readings give the time at the start of the frame, although the clock moved on by 2
    // seconds between them.
    EXPECT_EQ(seen, (std::vector{TimeSpan::FromSeconds(1), TimeSpan::FromSeconds(1)}));
    // After the frame, a failed one too, and when the focus changes, which comes between frames.
    EXPECT_EQ(engine->SteadyNow(), TimeSpan::FromSeconds(3));
    std::optional<TimeSpan> atFocus;
    engine->FocusChanged.Add({&probe, [&](bool) { atFocus = engine->SteadyNow(); }});
    engine.SteadyClock().Advance(60.0);
    engine->SetFocus(false);
    EXPECT_EQ(atFocus, TimeSpan::FromSeconds(63));
}

TEST_F(FrameLoop, ReparentingKeepsTheWorldOrTheLocalPlacement) {
    SceneObject& parent = engine->CreateObject("parent");
    parent.SetLocalPosition({10, 0});
    parent.SetLocalScale(2.0f);
    parent.SetLocalRotation(90.0f);
    SceneObject& child = engine->CreateObject("child");
    child.SetLocalPosition({1, 0});

    child.SetParent(&parent, EKeep::Local);
    // Local (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by the parent's
    // (10, 0).
    EXPECT_LT(SquaredDistance(child.Position(), {10, 2}), 1e-8f);
    child.SetParent(nullptr, EKeep::World);
    // Leaving and rejoining with the world placement kept must bring back the same local (1, 0).
    // Moving the parent by 10 then shows it, as the child ends up at (20, 2).
    child.SetParent(&parent, EKeep::World);
    parent.SetLocalPosition({20, 0});
    EXPECT_LT(SquaredDistance(child.Position(), {20, 2}), 1e-8f);
    // A parent below its own child would close a loop, so it is refused.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

} // namespace
} // namespace Orvane
