#include "game/services/abstraction/i_decoration_service.h"
#include "game/services/abstraction/i_gift_service.h"
#include "game/services/abstraction/i_time_service.h"
#include "tests/support/hud_fixture.h"

namespace Pellory::Testing {
namespace {

constexpr TimeSpan A_DAY = TimeSpan::FromDays(1);
constexpr float NEVER = 1e9f;

/// What the game can ask at a start after the device's clock was set a day forward while it was closed.
struct StartCase {
    const char* name;
    bool isReachable;
    /// Seconds until the backend answers the time.
    float answerDelay;
    /// The device's clock is then all that there is.
    bool goesByDevice;
};

class StartClockTest : public HudFixture, public ::testing::WithParamInterface<StartCase> {
protected:
    /// Quits, sets the device's clock a day forward, and starts again a minute later by the backend's clock.
    void StartADayAhead() {
        Stop();
        setup.settings.deviceClockAhead = A_DAY.TotalSeconds();
        setup.now = setup.now + A_DAY + TimeSpan::FromMinutes(1);
        Launch();
        GetEngine().SetNetworkReachable(GetParam().isReachable);
        Platform().backend.SetAnswerDelay(EBackendCall::GetTime, GetParam().answerDelay);
        AwaitStart();
    }
};

TEST_P(StartClockTest, ADeviceClockSetForwardWhileClosedPaysNothingOnceTheServerHasAnswered) {
    StartIn(3);
    RaiseStations(5);
    auto& gifts = Get<IGiftService>();
    ASSERT_TRUE(gifts.IsFreeChestAvailable());
    gifts.TakeFreeChest();
    Tap("2xButton");
    WatchAd();
    const TimeSpan boost = Get<IDecorationService>().GetPowerUp2XRemainTime();
    ASSERT_GT(boost, TimeSpan::FromMinutes(5));

    StartADayAhead();
    // Until the server answers, the clock stands: nothing is paid at the level's load for the day the device shows.
    EXPECT_EQ(IsOpen("IdleIncomeScreen"), !GetParam().isReachable);
    Wait(GetParam().answerDelay < NEVER ? GetParam().answerDelay + 1 : 12);
    const bool byDevice = GetParam().goesByDevice;
    EXPECT_EQ(IsOpen("IdleIncomeScreen"), byDevice);
    EXPECT_EQ(Shows("03:00:00  /  03:00:00"), byDevice);
    EXPECT_EQ(Get<IGiftService>().IsFreeChestAvailable(), byDevice);
    const TimeSpan left = Get<IDecorationService>().GetPowerUp2XRemainTime();
    if (byDevice) {
        EXPECT_LE(left, TimeSpan());
        Wait(30);
        EXPECT_NEAR((Get<ITimeService>().UtcNow() - GetEngine().Clock().UtcNow()).TotalMinutes(), 0, 1)
            << "an answer past the bound is dropped: the clock that paid stands";
    } else {
        EXPECT_NEAR(left.TotalMinutes(), (boost - TimeSpan::FromMinutes(1)).TotalMinutes(), 0.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, StartClockTest,
                         ::testing::Values(StartCase{"Online", true, 0, false}, StartCase{"SlowServer", true, 3, false},
                                           StartCase{"AnswerJustWithinTheBound", true, 14.5, false},
                                           StartCase{"AnswerPastTheBound", true, 20, true},
                                           StartCase{"ServerNeverAnswers", true, NEVER, true},
                                           StartCase{"Offline", false, 0, true}),
                         [](const auto& one) { return std::string(one.param.name); });

} // namespace
} // namespace Pellory::Testing
