/*
 * Checks what the game offers for time spent away: when the greeting opens, how long an absence it
 * names, and what a changed device clock is worth offline. Each test starts in a restaurant with
 * stations raised, lets time pass by a restart, a pause or a moved clock, and reads the offer from
 * the labels on screen. Some launches run with the backend's GetTime failing, to cover a start
 * without the server's word.
 */
#include "game/services/abstraction/i_gift_service.h"
#include "tests/support/hud_fixture.h"

namespace Pellory::Testing {
namespace {

constexpr TimeSpan A_DAY = TimeSpan::FromDays(1);

class WelcomeBackTest : public HudFixture {
protected:
    void SetUp() override {
        StartIn(3);
        RaiseStations(5);
    }

    /// The offer's text, or empty while none is shown.
    std::string Offered() const {
        // Finds the label by its ending, the longest absence that is paid, and returns what stands
        // before the first space: "02:00:00 /  03:00:00" gives "02:00:00". The two spaces after
        // the slash are part of the match.
        for (const std::string& text : Texts()) {
            if (text.ends_with("/  03:00:00")) {
                return text.substr(0, text.find(' '));
            }
        }
        return {};
    }
};

TEST_F(WelcomeBackTest, TheGreetingComesFirstAndTheRestaurantStartsOnlyWhenItCloses) {
    for (const bool isAnswered : {true, false}) {
        SCOPED_TRACE(isAnswered);
        setup.settings.backendFailures = isAnswered ? std::vector<std::string>() : std::vector<std::string>{"GetTime"};
        Restart(TimeSpan::FromHours(2));
        WaitUntil([&] { return IsOpen("IdleIncomeScreen"); }, 20);
        Wait(30);
        // Thirty seconds with the greeting open must sell nothing; the same thirty seconds after
        // collecting must sell something.
        EXPECT_EQ(State().dishes, 0) << "nothing is sold behind the greeting";
        Tap("collectButton");
        Wait(30);
        EXPECT_GT(State().dishes, 0);
    }
}

TEST_F(WelcomeBackTest, ShortSessionsAndPausesCarryNoAbsenceIntoTheNext) {
    // By restarts, and by pauses of the running game.
    const std::vector<std::function<void(TimeSpan)>> ways = {[this](TimeSpan away) { Restart(away); },
                                                             [this](TimeSpan away) { Away(away); }};
    for (const auto& away : ways) {
        // Each absence is too short for a greeting, but together they make 750 seconds. Were they
        // carried over, the two hours below would read as more than "02:00:00".
        for (const int seconds : {240, 240, 270}) {
            away(TimeSpan::FromSeconds(seconds));
            Wait(12);
            EXPECT_FALSE(IsOpen("IdleIncomeScreen")) << seconds;
        }
        away(TimeSpan::FromHours(2));
        WaitUntil([&] { return IsOpen("IdleIncomeScreen"); }, 20);
        Wait(1);
        EXPECT_EQ(Offered(), "02:00:00");
        Tap("collectButton");
        Wait(1);
    }
}

TEST_F(WelcomeBackTest, APauseWhileTheStartWaitsForTheClockIsOfferedOnce) {
    // Paused at the splash, or while the start still waits for a source's word, or for the wait's end.
    for (const auto& [isAnswered, after] : {std::pair{true, 0.1}, {true, 3.0}, {false, 3.0}, {false, 10.0}}) {
        SCOPED_TRACE(fmt::format("answered {}, after {} s", isAnswered, after));
        setup.settings.backendFailures = isAnswered ? std::vector<std::string>() : std::vector<std::string>{"GetTime"};
        Stop();
        // The clock moves while the game is stopped, so the next launch finds two hours gone, and
        // the pause adds ten minutes to the same offer.
        setup.now = setup.now + TimeSpan::FromHours(2);
        Launch();
        Wait(after);
        Away(TimeSpan::FromMinutes(10));
        AwaitStart();
        WaitUntil([&] { return IsOpen("IdleIncomeScreen"); }, 20);
        Wait(1);
        const std::string offered = Offered();
        // The times have a fixed width with leading zeros, so comparing them as text orders them
        // by length. The minute of slack takes in the seconds played while waiting, and an empty
        // offer fails here.
        EXPECT_GE(offered, "02:10:00");
        EXPECT_LT(offered, "02:11:00");
        Tap("collectButton");
        Wait(1);
    }
}

TEST_F(WelcomeBackTest, ADeviceClockSetForwardWhileTheGameRunsOfflinePaysNothingAndFreesNoChest) {
    auto& gifts = Get<IGiftService>();
    ASSERT_TRUE(gifts.IsFreeChestAvailable());
    gifts.TakeFreeChest();
    Run("network off");
    Run(fmt::format("clock {}", A_DAY.TotalSeconds()));
    Wait(20);
    EXPECT_FALSE(IsOpen("IdleIncomeScreen"));
    // The service is fetched anew from here on rather than through `gifts`, as the game is stopped
    // and launched again below.
    EXPECT_FALSE(Get<IGiftService>().IsFreeChestAvailable());

    // Nor does a restart: the pair of clocks saved knows the day. A day more on the device while closed is, offline,
    // all there is to go by.
    const auto startOffline = [this](TimeSpan closed) {
        Stop();
        setup.now = setup.now + closed;
        Launch();
        // Each launch brings the network back into question, so it is cut again before the start
        // is awaited.
        GetEngine().SetNetworkReachable(false);
        AwaitStart();
        Wait(2);
    };
    startOffline(TimeSpan());
    EXPECT_FALSE(IsOpen("IdleIncomeScreen"));
    EXPECT_FALSE(Get<IGiftService>().IsFreeChestAvailable());
    startOffline(A_DAY);
    ASSERT_TRUE(IsOpen("IdleIncomeScreen"));
    // A whole day away is offered as three hours, the limit.
    EXPECT_EQ(Offered(), "03:00:00");
    EXPECT_TRUE(Get<IGiftService>().IsFreeChestAvailable());
}

} // namespace
} // namespace Pellory::Testing
