/*
 * Checks how delegates, handles and signals behave when an owner dies or when they are changed
 * during their own call.
 */
#include <gtest/gtest.h>

#include "engine/base/handle.h"
#include "engine/base/signal.h"

namespace Orvane {
namespace {

struct Counter : Trackable {
    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }

    int total = 0;
};

TEST(Delegate, ComparesByOwnerAndFunction) {
    Counter a, b;
    const Action<int> add{&a, &Counter::Add};
    EXPECT_EQ(add, (Action<int>{&a, &Counter::Add}));
    EXPECT_NE(add, (Action<int>{&b, &Counter::Add}));
    EXPECT_NE(add, (Action<int>{&a, &Counter::Subtract}));
}

TEST(Delegate, DoesNotReachANewOwnerAtTheSameAddress) {
    std::optional<Counter> counter(std::in_place);
    const Action<int> stale{&*counter, &Counter::Add};
    const Handle<Counter> handle = &*counter;
    // Builds a new counter in the same storage, so the address alone cannot tell the two apart.
    counter.emplace();

    stale(1);
    EXPECT_EQ(counter->total, 0);
    EXPECT_NE(stale, (Action<int>{&*counter, &Counter::Add}));
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Add(1), std::logic_error);
}

TEST(Delegate, MayReplaceItselfWhileItRuns) {
    std::string seen;
    Action<> action;
    // Clearing `action` would free the captured text in mid-call unless the call keeps the
    // function alive. A hundred characters are too many for a string's inline buffer, so the text
    // is on the heap.
    action = Action<>::Unowned([&, text = std::string(100, 'x')] {
        action = nullptr;
        seen = text;
    });
    action();
    EXPECT_EQ(seen.size(), 100u);
}

TEST(Signal, CallsTheListenersItHadWhenRaised) {
    Counter leaving, joining;
    Signal<int> signal;
    signal.Add(Action<int>::Unowned([&](int) {
        signal.Remove({&leaving, &Counter::Add});
        signal.Add({&joining, &Counter::Add});
    }));
    signal.Add({&leaving, &Counter::Add});

    // The first raise still reaches `leaving` but not yet `joining`. The second adds `joining`
    // once more while it runs, yet `joining` hears 10 only once.
    signal(1);
    signal(10);
    EXPECT_EQ(leaving.total, 1);
    EXPECT_EQ(joining.total, 10);
}

} // namespace
} // namespace Orvane
