/*
 * Tests the event bus through a listener that writes down what it hears. Listeners are added and
 * removed under a number, and a broadcast under that number reaches those with the matching
 * signature.
 */
#include <gtest/gtest.h>

#include "framework/core/event/event_system.h"

namespace Orvane {
namespace {

struct Listener : Trackable {
    void OnNumber(int number) { heard += std::to_string(number); }
    void OnText(const std::string& text) { heard += text; }

    std::string heard;
};

TEST(EventSystem, DeliversToTheListAsItWasWhenTheBroadcastBegan) {
    EventSystem bus;
    Listener leaving;
    Listener joining;
    // This listener comes first, so it changes the list before the turn of "leaving". The 7 still
    // reaches "leaving" and not "joining"; the 8 does the opposite.
    bus.ListenToEvent(1, Action<int>::Unowned([&](int number) {
                          if (number == 7) {
                              bus.RemoveEventListener<int>(1, {&leaving, &Listener::OnNumber});
                              bus.ListenToEvent<int>(1, {&joining, &Listener::OnNumber});
                          }
                      }));
    bus.ListenToEvent<int>(1, {&leaving, &Listener::OnNumber});
    bus.BroadcastEvent<int>(1, 7);
    bus.BroadcastEvent<int>(1, 8);
    EXPECT_EQ(leaving.heard, "7");
    EXPECT_EQ(joining.heard, "8");
}

TEST(EventSystem, AnIdKeepsOneSignatureWhileItHasListeners) {
    EventSystem bus;
    Listener listener;
    const Action<int> onNumber(&listener, &Listener::OnNumber);
    const Action<const std::string&> onText(&listener, &Listener::OnText);
    EXPECT_FALSE(bus.RemoveEventListener(1, onNumber));

    bus.ListenToEvent(1, onNumber);
    // Number 1 now belongs to int, so adding, removing or broadcasting with another signature
    // throws.
    EXPECT_THROW(bus.ListenToEvent(1, onText), Messenger::ListenerException);
    EXPECT_THROW(bus.RemoveEventListener(1, onText), Messenger::ListenerException);
    EXPECT_THROW(bus.BroadcastEvent(1), Messenger::BroadcastException);

    // With its last listener gone, the number is free for a new signature.
    EXPECT_TRUE(bus.RemoveEventListener(1, onNumber));
    bus.ListenToEvent(1, onText);
    bus.BroadcastEvent<const std::string&>(1, "soup");
    EXPECT_EQ(listener.heard, "soup");
}

} // namespace
} // namespace Orvane
