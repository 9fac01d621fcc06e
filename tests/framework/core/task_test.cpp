/*
 * Checks callback lists, repeating timers, the task services of a running engine and a failure
 * back-off, mostly by the order in which things happen. Callbacks made by Note append a letter to
 * one shared string, and a test compares the whole sequence at once, so a wrong order, a missing
 * call and an extra one all show. The back-off is tested with plain numbers and needs no engine.
 */
#include "framework/core/task/back_off.h"
#include "tests/support/framework_fixture.h"

namespace Orvane {
namespace {

class TaskTest : public Testing::FrameworkFixture {
protected:
    Action<> Note(char letter) {
        return Action<>::Unowned([this, letter] { calls += letter; });
    }

    // Hands over the letters and empties the string, so each expectation covers only what ran
    // since the last call.
    std::string Calls() { return std::exchange(calls, {}); }

    std::string calls;
};

TEST_F(TaskTest, RemovingDuringAPassSkipsNobodyElse) {
    ActionList list(ActionList::ENewcomers::NextPass);
    const Action<> first = Note('a');
    Action<> quitter;
    // Assigned after its declaration because the lambda has to name the action itself, which it
    // captures by reference.
    quitter = Action<>::Unowned([&] {
        list.UnRegister(quitter);
        list.UnRegister(first);
        list.Register(Note('n'));
    });
    for (const Action<>& action : {first, quitter, Note('b'), Note('c')}) {
        list.Register(action);
    }
    list.Run();
    EXPECT_EQ(Calls(), "abc");
    list.Run();
    // 'a' and the quitter are gone and 'n' has joined, but registration order is not kept after a
    // removal.
    EXPECT_EQ(Calls(), "cnb");
}

TEST_F(TaskTest, ATimerFiresOnceAFrameAndWorksOffItsSurplus) {
    TaskGroup timers;
    const Action<> tick = Note('x');
    timers.Start(tick, 1.0f, std::nullopt);
    // Sums against the interval of 1.0: 1.2 fires and leaves 0.2, 1.01 fires and leaves 0.01, then
    // 3.51 is worked off one call a frame, through two zero deltas, down to 0.51. The repeated
    // Start with 0.1 changes nothing while the timer exists.
    for (const double delta : {0.4, 0.4, 0.4, 0.4, 0.41, 3.5, 0.0, 0.0, 0.0}) {
        timers.Start(tick, 0.1f, std::nullopt);
        timers.Update(delta);
        calls += '.';
    }
    EXPECT_EQ(Calls(), "..x..x.x.x.x..");
}

TEST_F(TaskTest, AFinishedRepeatTimerMustBeStoppedBeforeItStartsAgain) {
    TaskGroup timers;
    const Action<> tick = Note('x');
    for (int frame = 0; frame < 5; ++frame) {
        // The third firing finishes the timer but its entry stays, so the Starts of the last two
        // frames are ignored.
        timers.Start(tick, 1.0f, 3);
        timers.Update(1.0);
    }
    EXPECT_EQ(Calls(), "xxx");
    EXPECT_TRUE(timers.Stop(tick));
    timers.Start(tick, 1.0f, 3);
    timers.Update(1.0);
    EXPECT_EQ(Calls(), "x");
}

TEST_F(TaskTest, TimersSurviveOthersStartingStoppingAndDyingAroundThem) {
    struct Owner : Trackable {};
    TaskGroup timers;
    auto owner = std::make_unique<Owner>();
    const Action<> last = Note('z');
    const Action<> kept = Note('k');
    Action<> busy;
    busy = Action<>::Unowned([&] {
        // Stops itself and a timer due later in the same update, then grows the group while it is
        // being walked.
        timers.Stop(busy);
        timers.Stop(last);
        for (int i = 0; i < 40; ++i) {
            timers.Start(Note('-'), 100.0f, std::nullopt);
        }
    });
    for (const Action<>& action : {busy, Action<>(owner.get(), [this] { calls += 'd'; }), kept, last}) {
        timers.Start(action, 1.0f, std::nullopt);
    }
    // The owner dies before the first update, so 'd' never appears.
    owner.reset();
    timers.Update(1.0);
    timers.Update(1.0);
    EXPECT_TRUE(timers.Stop(kept));
    timers.Update(1.0);
    EXPECT_EQ(Calls(), "kk");
}

TEST_F(TaskTest, TimersAndDelaysRunEvenWhileUpdatesAreOff) {
    Start();
    EXPECT_NE(GetEngine().Root().Find("TaskSystem"), nullptr);
    Get<IUpdateTask>().DisableUpdate();
    Get<IUpdateTask>().RegisterLateUpdateTask(Note('l'));
    Get<IUpdateTask>().RegisterUpdateTask(Note('u'));
    Get<ITimerTask>().StartRepeatTimerTask(Note('t'), 0.5f, 1);
    auto& runner = Get<ITaskRunner>();
    runner.StartDelayTask(0.8f, Note('d'));
    runner.StopCoroutineTask(runner.StartDelayTask(0.1f, Note('!')));
    runner.DoNextFrame(Note('n'));
    EXPECT_TRUE(Await(runner.CoroutineToTaskAsync(runner.TaskToCoroutineAsync(GetEngine().Delay(1.0f)))));
    EXPECT_EQ(Calls(), "ntd");

    Get<IUpdateTask>().EnableUpdate();
    StepFrame();
    // The update runs before the late update although it was registered second.
    EXPECT_EQ(Calls(), "ul");
}

TEST(BackOff, EachFailureInARowDoublesThePauseUpToTheLongestAndASuccessEndsIt) {
    BackOff backOff(2, 10);
    EXPECT_TRUE(backOff.IsDue(0));
    // When each failure is reported, and when the next try is due.
    for (const auto& [failedAt, dueAt] : std::vector<std::pair<double, double>>{{0, 2}, {2, 6}, {6, 14}, {14, 24}}) {
        // The pauses are 2, 4, 8 and then 10, where doubling alone would give 16.
        backOff.Failed(failedAt);
        EXPECT_FALSE(backOff.IsDue(dueAt - 0.01)) << failedAt;
        EXPECT_TRUE(backOff.IsDue(dueAt)) << failedAt;
        backOff.Failed(failedAt + 1);
        EXPECT_EQ(backOff.DueAt(), dueAt) << "a failure during the pause came from a try made with the last";
    }
    EXPECT_EQ(backOff.Failures(), 4);
    backOff.Succeeded();
    EXPECT_TRUE(backOff.IsDue(24));
    EXPECT_FALSE(backOff.IsPausing());
    backOff.Failed(30);
    EXPECT_EQ(backOff.DueAt(), 32);
}

} // namespace
} // namespace Orvane
