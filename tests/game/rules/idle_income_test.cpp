/*
 * Checks what the restaurant offers for the time the player was away. An absence is played in two
 * ways: the application goes to the background and comes back, or the game is relaunched and
 * compares the clock with a stored stamp. The offer shows up as the idle screen and as unachieved
 * income, and is paid through ConsumeIdleCoin. Several tests run the device clock and the game
 * clock apart, since FakeTime can be pointed at a clock of its own.
 */
#include "game/services/abstraction/i_idle_income_service.h"
#include "tests/game/rules/rules_fixture.h"

namespace Pellory::RulesTesting {
namespace {

class IdleIncomeRules : public RulesFixture {
protected:
    IIdleIncomeService& Idle() const { return Get<IIdleIncomeService>(); }
    double Offer() const { return ValueOf(Idle().UnAchievedIncome()); }

    // Sends the leaving event, moves the clock and sends the return event. The time between the
    // two is the absence, and no frame is stepped during it.
    void Background(TimeSpan away) {
        BroadcastEvent<EEventType::OnApplicationStateChange>(Bus(), false);
        Clock().Advance(away);
        BroadcastEvent<EEventType::OnApplicationStateChange>(Bus(), true);
    }
};

/// The restaurant earns one coin a second: 4 coins a dish, 2 s to cook, and the remote factor of a half.
class IdleIncomeTest : public IdleIncomeRules {
protected:
    void SetUp() override {
        IdleIncomeRules::SetUp();
        Unlock(EFoodType::Donut);
    }
};

using IdleIncomeWithoutStationsTest = IdleIncomeRules;

TEST_F(IdleIncomeTest, PaysFromFiveMinutesUpToThreeHours) {
    // Exactly 300 s still pays nothing, ten hours are cut to three (10 800 s at one coin a
    // second), and a clock set back pays nothing.
    const std::pair<double, double> secondsAwayAndCoins[] = {{300, 0}, {301, 301}, {36'000, 10'800}, {-9'000, 0}};
    for (const auto& [seconds, coins] : secondsAwayAndCoins) {
        SCOPED_TRACE(seconds);
        Background(TimeSpan::FromSeconds(seconds));
        EXPECT_EQ(screens.idleScreen != nullptr, coins > 0);
        EXPECT_NEAR(Offer(), coins, 1e-3);

        // From here the same absence is tried across a relaunch.
        Idle().StartIdleCoinProcess();
        Relaunch();
        // Counted from the stamp and not from the present, so that time spent on relaunching does
        // not shift the limit between 300 and 301.
        Clock().Set(time.normalStamp + TimeSpan::FromSeconds(seconds));
        EXPECT_EQ(Idle().HasIdleIncome(), coins > 0);
        if (Idle().HasIdleIncome()) {
            Idle().ShowIdleScreen(Idle().IdleCoinDelta());
        }
        EXPECT_NEAR(Offer(), coins, 1e-3);
        // Drops the open offer, which would otherwise join the next case.
        Relaunch();
    }
}

TEST_F(IdleIncomeTest, AStampThatWasNeverWrittenIsNoAbsence) {
    // The fake's stamps are still a default date and MaxValue. Neither may be taken for a moment
    // of leaving, or the difference from now would be read as an absence.
    EXPECT_FALSE(Idle().HasIdleIncome());
    EXPECT_EQ(Idle().IdleCoinDelta(), TimeSpan());
    EnterFestival();
    EXPECT_FALSE(Idle().HasIdleIncome());
    EXPECT_EQ(Idle().IdleCoinDelta(), TimeSpan());
}

TEST_F(IdleIncomeTest, ASecondAbsenceJoinsTheOpenOfferWhichIsPaidOnce) {
    Background(TimeSpan::FromSeconds(400));
    Background(TimeSpan::FromSeconds(350));
    EXPECT_EQ(screens.idleScreen->shownTime, TimeSpan::FromSeconds(750));

    screens.ClearScreens(true);
    Idle().ConsumeIdleCoin(Idle().IdleCoinByAdvertiseMulti());
    Idle().ConsumeIdleCoin(1);
    // The advertise multiplier triples 750 coins to 2250. The second ConsumeIdleCoin adds nothing.
    EXPECT_EQ(Coins(), "2.25 K");
    EXPECT_EQ(time.normalStamp, Clock().UtcNow());
}

TEST_F(IdleIncomeTest, AbsencesThatJoinAnOpenOfferPayNoMoreThanItsCap) {
    Background(TimeSpan::FromHours(2));
    Background(TimeSpan::FromHours(2));
    Background(TimeSpan::FromMinutes(10));
    // Four hours and ten minutes in all, cut to the same three hours that cap a single absence.
    EXPECT_NEAR(Offer(), 3 * 3600, 1e-3);

    screens.ClearScreens(true);
    Idle().ConsumeIdleCoin(1);
    Background(TimeSpan::FromMinutes(10));
    EXPECT_NEAR(Offer(), 600, 1e-3) << "a new offer starts a new span";
}

TEST_F(IdleIncomeWithoutStationsTest, ARestaurantThatEarnsNothingOffersNothing) {
    Background(TimeSpan::FromHours(1));
    EXPECT_EQ(screens.idleScreen, nullptr);

    Idle().StartIdleCoinProcess();
    Relaunch();
    Clock().Advance(TimeSpan::FromHours(1));
    EXPECT_GT(Idle().IdleCoinDelta(), TimeSpan::FromHours(1) - TimeSpan::FromSeconds(1));
    // The time away is long enough, but with no income there is nothing to offer. Both conditions
    // have to agree before a screen is promised.
    EXPECT_FALSE(Idle().HasIdleIncome()) << "the level would wait for a screen that never opens";
}

TEST_F(IdleIncomeTest, AnOfferThatIsLeftOpenIsMadeAgainAtTheNextStart) {
    Idle().StartIdleCoinProcess();
    Background(TimeSpan::FromHours(1));
    Step(20);
    Relaunch();
    EXPECT_TRUE(Idle().HasIdleIncome());
    // The steps ran while the offer was open and must not have moved the stamp, or the hour would
    // be lost at the relaunch.
    EXPECT_GT(Idle().IdleCoinDelta(), TimeSpan::FromHours(1));
}

TEST_F(IdleIncomeTest, ADeviceClockThatRunsAheadPromisesNoFestivalOffer) {
    EnterFestival();
    // A copy that stays where it is, while the device clock goes on for an hour. By the game's
    // time nobody was away.
    const VirtualClock server = Clock();
    time.clock = &server;
    Idle().StartIdleCoinProcess();
    Clock().Advance(TimeSpan::FromHours(1));
    EXPECT_FALSE(Idle().HasIdleIncome());
    // The local clock ends with this test, so the fake must not go on pointing at it.
    time.clock = &Clock();
}

TEST_F(IdleIncomeTest, TheTimeAwayIsTheGameClocksOnceItHasTheServersAnswer) {
    // The device is set back a day, and forward again two minutes later: the game clock, on the server's time, saw two
    // minutes.
    VirtualClock server = Clock();
    time.clock = &server;
    const auto away = [&](TimeSpan onTheDevice, TimeSpan onTheServer) {
        BroadcastEvent<EEventType::OnApplicationStateChange>(Bus(), false);
        Clock().Advance(onTheDevice);
        server.Advance(onTheServer);
        BroadcastEvent<EEventType::OnApplicationStateChange>(Bus(), true);
    };
    away(-TimeSpan::FromDays(1), TimeSpan());
    server.Advance(TimeSpan::FromMinutes(2));
    away(TimeSpan::FromDays(1), TimeSpan());
    EXPECT_EQ(screens.idleScreen, nullptr);

    // The device and the server now agree on an hour, but the game has to wait for the answer
    // before it can tell.
    time.settled = false;
    away(TimeSpan::FromHours(1), TimeSpan::FromHours(1));
    EXPECT_EQ(screens.idleScreen, nullptr) << "the offer waits for the server's answer";
    time.Settle();
    // Close to 3600 and not 3720: the two minutes from before do not join this absence.
    EXPECT_NEAR(Offer(), 3600, 1);
    time.clock = &Clock();
}

TEST_F(IdleIncomeTest, TheStampFollowsTheClockOnlyWhileTheRestaurantRuns) {
    Idle().StartIdleCoinProcess();
    Step(40);
    // Of some 40 s of play less than 15 s separate the stamp from the clock, so it was renewed on
    // the way.
    EXPECT_LT(Idle().IdleCoinDelta(), TimeSpan::FromSeconds(15));
    Idle().StopIdleCoinProcess();
    Step(20);
    // Once the process is stopped the stamp stays put, and the gap grows with the clock.
    EXPECT_GT(Idle().IdleCoinDelta(), TimeSpan::FromSeconds(20));
}

TEST_F(IdleIncomeTest, ComingBackOffersNothingBetweenLevelsAndLeavesAFestivalToItsFlow) {
    CloseLevel();
    Background(TimeSpan::FromHours(1));
    EXPECT_EQ(screens.idleScreen, nullptr);

    EnterFestival();
    time.settled = false;
    Background(TimeSpan::FromMinutes(1));
    EXPECT_FALSE(Idle().HasFocusIdleCoin()) << "a short pause has nothing to wait for, whatever the clock's word";
    time.Settle();
    // Noted before the pause, since FlushIdleCoin has to give the moment of leaving and not that
    // of coming back.
    const DateTime left = Clock().UtcNow();
    Background(TimeSpan::FromHours(1));
    EXPECT_EQ(screens.idleScreen, nullptr);
    EXPECT_TRUE(Idle().HasFocusIdleCoin());
    EXPECT_EQ(Idle().FlushIdleCoin(), left);
    // Flushing takes the absence away, so the festival's flow cannot use it twice.
    EXPECT_FALSE(Idle().HasFocusIdleCoin());
}

} // namespace
} // namespace Pellory::RulesTesting
