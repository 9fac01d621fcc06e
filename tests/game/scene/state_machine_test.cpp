/*
 * Checks in which order a state machine updates its state, asks its transitions and switches.
 * States and transitions append to one shared string, so a single comparison covers both the calls
 * and their order.
 */
#include <gmock/gmock.h>

#include "framework/core/state_machine/i_state.h"
#include "framework/core/state_machine/i_transition.h"
#include "game/scene/festival_flow/test_state_machine.h"

namespace Pellory {
namespace {

struct Traced {
    void Note(const std::string& what) const { trace += what + name + " "; }

    std::string& trace;
    std::string name;
};

struct State final : IState, Traced {
    State(std::string& log, std::string label) : Traced{log, std::move(label)} {}

    void OnEnterState(IState&) override { Note("enter"); }
    void OnStateUpdate() override { Note("update"); }
    void OnExitState(IState&) override { Note("exit"); }
};

struct OpenTransition final : ITransition, Traced {
    OpenTransition(std::string& log, std::string label, IState* to) : Traced{log, std::move(label)}, target(to) {}

    IState* TargetState() const override { return target; }
    void ActiveTransition() override { Note("activate"); }
    bool TransitionUpdate() override {
        Note("ask");
        // The answer is yes every time, so only a missing target can keep a transition from
        // firing.
        return true;
    }

    IState* target;
};

TEST(StateMachine, FiresOnlyTheFirstTransitionThatHasATarget) {
    std::string trace;
    State a(trace, "A");
    State b(trace, "B");
    OpenTransition nowhere(trace, "0", nullptr);
    OpenTransition toB(trace, "1", &b);
    OpenTransition toA(trace, "2", &a);

    TestStateMachine machine;
    // An update without states must be harmless.
    machine.UpdateMachine();
    machine.AddState(a, {&nowhere, &toB, &toA});
    machine.AddState(b, {&toA});
    // Adding b again without transitions must not replace its first entry, or the last update
    // could not return to a.
    machine.AddState(b, {});
    EXPECT_EQ(trace, "");

    machine.UpdateMachine();
    // The first transition agrees but has no target and is passed over. The second fires, so the
    // third is not even asked.
    EXPECT_EQ(trace, "updateA ask0 ask1 activate2 exitA enterB ");
    machine.UpdateMachine();
    EXPECT_EQ(machine.CurrnetState(), &a);
}

} // namespace
} // namespace Pellory
