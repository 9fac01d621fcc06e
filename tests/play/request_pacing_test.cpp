/*
 * Plays the game for simulated hours with no ad to give, no running festival or a failing backend,
 * and checks how often it asks. Each test starts the game on settings written to settings.json,
 * then churns or simply waits. The driver's `requests` command reports the counts as JSON: upper
 * limits keep the game from asking too often, lower ones show that it has not given up. When a
 * service is to recover, it is switched back on through Platform() in the running game, and a
 * WaitUntil bounds how long the game may take to notice.
 */
#include <functional>
#include <map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "app/options.h"
#include "game/services/abstraction/i_advertise_service.h"
#include "game/services/abstraction/i_authentication_service.h"
#include "game/services/abstraction/i_festival_service.h"
#include "game/services/abstraction/i_time_service.h"
#include "platform/local/backend/backend_store.h"
#include "tests/support/hud_fixture.h"

namespace Pellory::Testing {
namespace {

constexpr int HOUR_SECONDS = 3600;

/// A poor service, as a tester sets it up in the settings file: no ad to give, and a backend that holds only a festival
/// that ended before the game started.
class RequestPacingTest : public HudFixture {
protected:
    // Files and `setup` are prepared first, and StartIn comes after them. The festival lasted one
    // day and ended two hours before `setup.now`: for a start at 12:00 it ran from 10:00 the day
    // before to 10:00 that day, with its results due at the end. The doubled braces are fmt's
    // escape for single ones in the JSON.
    void StartPoorlyServed(std::string_view remoteValues = "{}", int restaurant = 1) {
        DataDir().Write("settings.json", R"({"ad_fill": false})");
        setup.settings = ReadSettings(DataDir().Path() / "settings.json");
        const DateTime over = setup.now - TimeSpan::FromHours(2);
        BackendStore(DataDir().Path() / "backend.sqlite", {})
            .PublishTitleData("FestivalProd", fmt::format(R"({{"id": "over", "name": "over", "leaderboardId": "over",
                                                             "headBundleName": "RedHead", "bodyBundleName": "Resturant_01",
                                                             "startDate": {0}, "endDate": {1}, "resultDate": {1}}})",
                                                          (over - TimeSpan::FromDays(1)).Pack(), over.Pack()));
        DataDir().Write("remote_config.json", remoteValues);
        StartIn(restaurant);
        RaiseStations(1);
    }

    /// As the driver counts them, since the start.
    std::pair<int, int> AdLoadsAndFestivalFetches() const {
        // Loads are counted per ad format, and the limits apply to their sum, which is 0 when no
        // format is listed.
        const nlohmann::json requests = nlohmann::json::parse(Run("requests"));
        int adLoads = 0;
        for (const auto& [format, count] : requests["ad_loads"].items()) {
            adLoads += count.get<int>();
        }
        return {adLoads, requests["festival_fetches"].get<int>()};
    }

    IAdvertiseService& Ads() const { return Get<IAdvertiseService>(); }
};

TEST_F(RequestPacingTest, AnHourWithNoFillAndNoFestivalAsksLittleHoweverThePlayerChurns) {
    // ASSERT_TRUE returns from this lambda only: if the screen fails to open, the rest of that
    // cycle is skipped and the test is marked as failed, but the churning goes on.
    const auto openStations = [this] {
        OpenStation();
        ASSERT_TRUE(IsOpen("FoodMakerUpgradeScreen"));
        Run("back");
        Wait(1.5);
    };
    // Each case holds a label, the remote config, the seconds in a cycle and what the player does
    // in it. The hour takes 1800 cycles of 2 s or 60 cycles of 60 s.
    const std::vector<std::tuple<std::string_view, std::string_view, double, std::function<void()>>> churns = {
        {"a return every 2 s", "{}", 2, [this] { Away(TimeSpan()); }},
        {"a network drop a minute", "{}", 60,
         [this] {
             Run("network off");
             Wait(10);
             Run("network on");
         }},
        {"upgrade screens", "{}", 2, openStations},
        {"upgrade screens with interstitials", R"({"IsShowInterstitialAdEnable": 1})", 2, openStations},
    };
    for (const auto& [churn, remoteValues, cycleSeconds, act] : churns) {
        StartPoorlyServed(remoteValues);
        // Capturing begins after the start, so lines logged while starting do not count as
        // repeats.
        const Log::Capture log;
        const DateTime end = GetEngine().Clock().UtcNow() + TimeSpan::FromSeconds(HOUR_SECONDS);
        double played = 0;
        while (played < HOUR_SECONDS) {
            const DateTime before = GetEngine().Clock().UtcNow();
            act();
            // Waits only for what the act has left of its cycle: a network drop takes 10 s and
            // leaves 50. An act longer than its cycle would give a negative rest, hence the floor
            // at 0; the clock then runs ahead of `played`, so the hour is still full.
            Wait(std::max(0.0, cycleSeconds - (GetEngine().Clock().UtcNow() - before).TotalSeconds()));
            played += cycleSeconds;
        }
        ASSERT_GE(GetEngine().Clock().UtcNow(), end) << churn;
        const auto [adLoads, fetches] = AdLoadsAndFestivalFetches();
        // On average this allows one ad load per 30 s and one festival fetch per 240 s, although
        // the player may churn 1800 times.
        EXPECT_LE(adLoads, 120) << churn;
        EXPECT_LE(fetches, 15) << churn;
        EXPECT_GE(fetches, 2) << churn << ": a festival published in the meantime would be found";

        std::map<std::string, int> repeats;
        for (const std::string& line : log.Lines()) {
            // The count is raised before it is compared, so a line may appear twice in the hour
            // and fails from the third time on.
            EXPECT_LE(++repeats[line], 2) << churn << ": " << line;
        }
        Stop();
    }
}

TEST_F(RequestPacingTest, AfterAnHourWithoutFillATapForAnAdSaysSoAndTheFillReturningSoonGivesOne) {
    StartPoorlyServed("{}", 2);
    Wait(HOUR_SECONDS);
    ASSERT_FALSE(Ads().IsAdAvailable());
    Tap("2xButton");
    Wait(0.2);
    EXPECT_THAT(Texts(), ::testing::Contains("No ad is ready. Try again in a moment!"));
    EXPECT_FALSE(CanTap("AdCard/closeButton"));

    // However long the pause has grown, the next try is at most two minutes off.
    Platform().ads.SetFailsToLoad(false);
    // Two minutes for the longest pause, plus one second of slack.
    WaitUntil([&] { return Ads().IsAdAvailable(); }, 121);
    Wait(3);
    Tap("2xButton");
    Wait(0.5);
    EXPECT_TRUE(CanTap("AdCard/closeButton"));
}

TEST_F(RequestPacingTest, AFailingBackendIsAskedAtAPaceThatNoClockShortensUntilItAnswersAgain) {
    expectsErrors = true;
    // The calls made to fail, the count that the driver reports for them, and the most in an hour.
    const std::vector<std::tuple<std::string_view, std::string_view, int, std::function<bool()>>> cases = {
        {"LoginWithCustomId", "LoginWithCustomId", 15,
         [this] { return Get<IAuthenticationService>().IsAuthenticate(); }},
        {"GetTitleData", "GetTitleData", 6, [this] { return Get<IFestivalService>().HasFestival(); }},
    };
    for (const auto& [call, counted, most, isServed] : cases) {
        DataDir().Write("settings.json", fmt::format(R"({{"backend_failures": ["{}"]}})", call));
        setup.settings = ReadSettings(DataDir().Path() / "settings.json");
        Start();
        const Log::Capture log;
        for (int minute = 0; minute < 60; ++minute) {
            // A pause measured on the device's clock would seem over after a jump ahead and far
            // too long after a jump back. Alternating the two every minute exposes either mistake
            // in the counts below.
            Run(minute % 2 == 0 ? "clock -3600" : "clock 3600");
            Wait(60);
        }
        const nlohmann::json requests = nlohmann::json::parse(Run("requests"));
        // A try in every minute would make 60 calls. The upper limit demands a growing or long
        // pause, the lower one that the game keeps trying.
        EXPECT_LE(requests["backend"][std::string(counted)].get<int>(), most) << call;
        EXPECT_GE(requests["backend"][std::string(counted)].get<int>(), 4) << call;
        EXPECT_LE(Session().ErrorCount(), 1) << call << ": a failure is logged once";
        ASSERT_FALSE(isServed()) << call;

        // The first string of a case has to be the name of an EBackendCall value, since it goes
        // into the settings and is parsed here as well.
        Platform().backend.SetFailing(*ParseEnum<EBackendCall>(call), false);
        // Nothing prompts the game once the call works again. Its own next try has to find out,
        // and that may be up to an hour away.
        WaitUntil(isServed, 3601);
        Stop();
    }
}

TEST_F(RequestPacingTest, AFailingClockRestsThroughReturnsAndNetworkDropsAndOneThatNeverAnswersIsAskedAgain) {
    expectsErrors = true;
    const auto timeCalls = [this] { return nlohmann::json::parse(Run("requests"))["backend"]["GetTime"].get<int>(); };
    const auto isLearnt = [this] { return Get<ITimeService>().HasRemoteTime(); };

    DataDir().Write("settings.json", R"({"backend_failures": ["GetTime"]})");
    setup.settings = ReadSettings(DataDir().Path() / "settings.json");
    Start();
    // The hour is 1800 cycles of 2 s: 0.5 + 1.5 s, or 0.5 + 1 + 0.5 s in every 30th cycle, which
    // has a network drop. So 1800 returns and 60 reconnections get their chance to bring a call
    // forward.
    for (int cycle = 1; cycle <= HOUR_SECONDS / 2; ++cycle) {
        Away(TimeSpan());
        Wait(0.5);
        ASSERT_TRUE(Get<ITimeService>().IsSettled()) << cycle << ": the clock stands for no answer while polls rest";
        if (cycle % 30 == 0) {
            Run("network off");
            Wait(1);
            Run("network on");
            Wait(0.5);
        } else {
            Wait(1.5);
        }
    }
    // One call every 300 s would make 12 in the hour, which lies between the two limits.
    EXPECT_LE(timeCalls(), 30);
    EXPECT_GE(timeCalls(), 10) << "the sources are still asked, every five minutes at the most";
    EXPECT_LE(Session().ErrorCount(), 1) << "a failure is logged once";
    ASSERT_FALSE(isLearnt());
    Platform().backend.SetFailing(EBackendCall::GetTime, false);
    // Five minutes until the next poll, plus a few seconds for it to be answered.
    WaitUntil(isLearnt, 306);
    Stop();

    // The backend holds its answer: the requests are taken as lost, and later polls still ask.
    constexpr float NEVER = 1e9f;
    // `setup` still holds the failures read from settings.json. Left in place, they would make
    // GetTime fail instead of going unanswered.
    setup.settings.backendFailures.clear();
    // Launch and AwaitStart are called apart so that the delay is set before the start is waited
    // for.
    Launch();
    Platform().backend.SetAnswerDelay(EBackendCall::GetTime, NEVER);
    AwaitStart();
    Wait(120);
    ASSERT_FALSE(isLearnt());
    // Three calls within the two minutes show that an unanswered request does not block the ones
    // after it.
    EXPECT_GE(timeCalls(), 3);
    Platform().backend.SetAnswerDelay(EBackendCall::GetTime, 0);
    WaitUntil(isLearnt, 306);
}

} // namespace
} // namespace Pellory::Testing
