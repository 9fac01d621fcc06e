/*
 * Tests the festival, leaderboard and quest services together, on a local backend with three
 * sample players. A festival arrives in one of two ways: Publish broadcasts a session straight
 * into the game, while the tests about fetching put a definition in the backend's store and let
 * the game ask for it. Time is driven by the fixture's waits, absences and restarts, and the
 * backend's call counts show how often it was asked. Remote time has to be known before a festival
 * is handed in, so the helpers and tests wait for it first.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "game/data/common/event_extension.h"
#include "game/data/festival/festival_session_data.h"
#include "game/data/quest/quest_data.h"
#include "game/services/abstraction/i_chest_service.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_festival_service.h"
#include "game/services/abstraction/i_leaderboard_service.h"
#include "game/services/abstraction/i_quest_service.h"
#include "game/services/abstraction/i_quest_task.h"
#include "game/services/abstraction/i_time_service.h"
#include "platform/local/backend/backend_store.h"
#include "tests/support/playtest_fixture.h"

namespace Pellory::Testing {
namespace {

/// The backend publishes no festival here: each test hands its own definitions in.
class FestivalServicesTest : public PlaytestFixture {
protected:
    void SetUp() override {
        // The sample scores fix the places the tests expect: 10 cups rank behind all three
        // players, 5000 ahead of them.
        Overlay("tables/LocalBackend.json", R"({"titleData": {}, "schedules": {}, "samplePlayers": [
            {"name": "A", "value": 900}, {"name": "B", "value": 800}, {"name": "C", "value": 700}]})");
        // BadHead holds a number where the other heads hold a sprite name, for the test of broken
        // pictures.
        Overlay("heads.set.json", R"({"RedHead": {"_bannerSprite": "red"}, "BlueHead": {"_bannerSprite": "blue"},
                                      "BadHead": {"_bannerSprite": 7}})");
        // Tests address these quests by index: 0 needs three workers and pays 10 gems, 1 needs
        // nine dishes and has no reward, 2 needs one dish and pays three chests.
        Overlay("tables/festival/QuestsCollection.json", R"({"_collection": [
            {"type": "EmployeeCountQuest", "_workerCount": 3, "_reward": {"_rewardType": "Gem", "_count": 10}},
            {"type": "ServeCustomerQuest", "_recipeCount": 9},
            {"type": "ServeCustomerQuest", "_recipeCount": 1,
             "_reward": {"_rewardType": "Chest", "_chestType": "Common", "_count": 3}}]})");
        Start();
    }

    /// Running, and over in an hour; its results are held for a day.
    void Publish(const std::string& id, const std::string& head = "RedHead",
                 FestivalRewardData rewards = FestivalRewardData({{1, 1}, {2, 3}, {4, 10}, {11, 50}},
                                                                 {1000, 700, 500, 30})) const {
        WaitUntil([&] { return Get<ITimeService>().HasRemoteTime(); });
        FestivalSessionData session;
        // One string serves as id, name and board, so festivals with different ids have separate
        // boards and a test can compare the name with the id it passed.
        session.id = session.name = session.leaderboardId = id;
        session.startDate = GetEngine().Clock().UtcNow() - TimeSpan::FromHours(1);
        session.endDate = session.startDate + TimeSpan::FromHours(2);
        session.resultDate = session.endDate + TimeSpan::FromDays(1);
        session.headBundleName = head;
        session.bodyBundleName = "Resturant_01";
        session.rewardData = std::move(rewards);
        // The broadcast hands the session over, then the pending content is checked at once and
        // given a second to settle, so callers can query the services straight away.
        BroadcastEvent<EEventType::OnReceiveFestivalData>(Get<IEvent>(), session);
        Festival().CheckPendingContent();
        Wait(1);
    }

    void RunOut() {
        // Publish leaves one hour to the end and 25 to the result date. Two hours on, the festival
        // is over but its results are held for another 23.
        Restart(TimeSpan::FromHours(2));
        WaitUntil([&] { return Festival().FestivalState() == EFestivalState::Finished; });
    }

    ELeadboarState Ask(void (ILeaderboardService::*request)(Action<ELeadboarState>)) const {
        // None stands for no answer yet, so the wait ends only when the request reports some other
        // state.
        ELeadboarState answer = ELeadboarState::None;
        (Board().*request)(Action<ELeadboarState>::Unowned([&](ELeadboarState state) { answer = state; }));
        WaitUntil([&] { return answer != ELeadboarState::None; });
        return answer;
    }

    IFestivalService& Festival() const { return Get<IFestivalService>(); }
    ILeaderboardService& Board() const { return Get<ILeaderboardService>(); }
    IQuestService& Quests() const { return Get<IQuestService>(); }
};

TEST_F(FestivalServicesTest, RanksFallIntoTheirRanges) {
    Publish("one");
    // Positions count from zero while the ranges count from one: position 2 is rank 3, inside {2,
    // 3}, so index 1 and 700 gems. Position 50 is rank 51, past the last range; its index equals
    // the number of ranges and pays nothing.
    for (const auto& [position, index, gems] : {std::tuple(0, 0, 1000), {2, 1, 700}, {10, 3, 30}, {50, 4, 0}}) {
        EXPECT_EQ(Festival().CalculateUserRankIndex("one", position), index);
        EXPECT_EQ(Festival().GetRewardBaseOnRank("one", index), gems);
    }
    // An id that is not the current festival's pays nothing, even for the first range.
    EXPECT_EQ(Festival().GetRewardBaseOnRank("other", 0), 0);
    EXPECT_EQ(Festival().GetCupBasedOnCoins({1.5, 1}), 2);
}

TEST_F(FestivalServicesTest, ThePodiumShowsWhatEachPlaceIsPaid) {
    using Podium = std::array<int, 3>;
    // Places sharing a range are each paid its full amount, so {2, 3} gives 700 twice. A place
    // that no range covers shows 0, as the third does when the only range is {1, 2}.
    const std::vector<std::tuple<std::string, FestivalRewardData, Podium>> festivals = {
        {"shared", FestivalRewardData({{1, 1}, {2, 3}, {4, 10}}, {1000, 700, 500}), {1000, 700, 700}},
        {"small", FestivalRewardData({{1, 1}, {2, 2}, {3, 5}}, {90, 60, 40}), {90, 60, 40}},
        {"short", FestivalRewardData({{1, 2}}, {250}), {250, 250, 0}},
    };
    for (const auto& [id, rewards, podium] : festivals) {
        Publish(id, "RedHead", rewards);
        EXPECT_EQ(Board().FirstThreeRewards(), podium) << id;
    }
}

TEST_F(FestivalServicesTest, WithNoFestivalHeldTheNextIsFoundAtTheNextAskAndComingBackAsksNoSooner) {
    BackendStore& store = Platform().backend.Store();
    const auto serve = [&](const std::string& id, TimeSpan endsIn) {
        // The result date written below equals the end, so a festival served with a negative time
        // left has nothing left to hold and must not be taken up.
        const DateTime start = GetEngine().Clock().UtcNow() - TimeSpan::FromHours(1);
        const DateTime end = GetEngine().Clock().UtcNow() + endsIn;
        store.PublishTitleData(
            "FestivalProd",
            fmt::format(R"({{"id": "{0}", "name": "{0}", "leaderboardId": "{0}", "headBundleName": "RedHead",
                             "bodyBundleName": "Resturant_01", "startDate": {1}, "endDate": {2}, "resultDate": {2}}})",
                        id, start.Pack(), end.Pack()));
    };
    const auto fetches = [&] { return Platform().backend.CallCount(EBackendCall::GetTitleData); };
    const auto comeBack = [&] {
        Away(TimeSpan::FromSeconds(5));
        Wait(1);
    };

    serve("over", TimeSpan::FromMinutes(-5));
    Wait(300);
    EXPECT_FALSE(Festival().HasFestival());

    // What the backend said a moment ago it says again: coming back asks nothing sooner, and the next ask finds it.
    serve("next", TimeSpan::FromDays(1));
    const int fetchesBefore = fetches();
    // The waits in these visits add up to 100 seconds, less than the 300 between asks, so at most
    // one ask can fall due. A fetch on every return would make a hundred.
    for (int visit = 0; visit < 100; ++visit) {
        comeBack();
    }
    EXPECT_LE(fetches() - fetchesBefore, 1);
    WaitUntil([&] { return Festival().HasFestival(); }, 300);
    EXPECT_EQ(Festival().CurrentFestivalId(), "next");

    const int fetchesWhileHeld = fetches();
    for (int visit = 0; visit < 3; ++visit) {
        comeBack();
    }
    // Ten minutes would fit two asks at the usual pace; with a festival held there must be none.
    Wait(600);
    EXPECT_EQ(fetches(), fetchesWhileHeld);
}

TEST_F(FestivalServicesTest, WithNoFestivalToHoldTheBackendIsAskedAtAPaceWhateverTheDevicesClock) {
    expectsErrors = true;
    // The definition ended two hours before this moment, so it is still an hour past its end when
    // the device's clock is set back by one.
    const DateTime start = GetEngine().Clock().UtcNow();
    const std::string over = fmt::format(
        R"({{"id": "over", "name": "over", "leaderboardId": "over", "headBundleName": "RedHead",
             "bodyBundleName": "Resturant_01", "startDate": {}, "endDate": {}, "resultDate": {}}})",
        (start - TimeSpan::FromHours(3)).Pack(), (start - TimeSpan::FromHours(2)).Pack(),
        (start - TimeSpan::FromHours(2)).Pack());
    constexpr std::string_view unreadable = "{not a festival";
    // How far the device's clock is set once the server's is known, and the least and most asked in the time after:
    // every 300 s after a good answer, after a pause that doubles after a bad one. The start's own fetch comes before
    // the definition is published, so the first bad answer may fall in the time measured. A bad answer logs one
    // error, and the same again none.
    const std::vector<std::tuple<std::string_view, TimeSpan, TimeSpan, int, int>> cases = {
        {over, TimeSpan::FromHours(-1), TimeSpan::FromMinutes(10), 1, 2},
        {over, TimeSpan::FromHours(1), TimeSpan::FromMinutes(10), 1, 2},
        {over, TimeSpan(), TimeSpan::FromHours(1), 11, 12},
        {unreadable, TimeSpan::FromHours(-1), TimeSpan::FromMinutes(10), 1, 2},
        {unreadable, TimeSpan(), TimeSpan::FromHours(1), 2, 3},
    };
    for (const auto& [definition, clockSet, span, leastFetches, mostFetches] : cases) {
        Platform().backend.Store().PublishTitleData("FestivalProd", definition);
        WaitUntil([&] { return Get<ITimeService>().HasRemoteTime(); });
        Away(clockSet);
        Wait(1);
        // Checks that the case is set up as meant: only a clock set back leaves the service's time
        // about an hour ahead of the device's. The limit is 59 minutes so that small drifts do not
        // matter.
        ASSERT_EQ(Get<ITimeService>().UtcNow() - GetEngine().Clock().UtcNow() > TimeSpan::FromMinutes(59),
                  clockSet < TimeSpan());
        // Counted after the return has settled, so a fetch made by coming back is not mistaken for
        // one made by the pace. An hour at 300 s holds 12 asks, or 11 if the first falls just
        // before the count.
        const int fetches = Platform().backend.CallCount(EBackendCall::GetTitleData);
        const int errors = Session().ErrorCount();
        Wait(span.TotalSeconds());
        const int asked = Platform().backend.CallCount(EBackendCall::GetTitleData) - fetches;
        EXPECT_GE(asked, leastFetches) << definition << " " << clockSet.TotalHours();
        EXPECT_LE(asked, mostFetches) << definition << " " << clockSet.TotalHours();
        // At most one here, since the error may already have been logged before counting began;
        // the next check wants exactly one for the whole session.
        EXPECT_LE(Session().ErrorCount() - errors, definition == unreadable ? 1 : 0);
        EXPECT_EQ(Session().ErrorCount(), definition == unreadable ? 1 : 0);
        EXPECT_FALSE(Festival().HasFestival());
        // Starts the next case in a new session, with its error count back at zero.
        Restart();
    }
}

TEST_F(FestivalServicesTest, AFestivalAnnouncedWhileOfflineIsFetchedAsSoonAsTheNetworkIsBack) {
    WaitUntil([&] { return Get<ITimeService>().HasRemoteTime(); });
    const DateTime now = GetEngine().Clock().UtcNow();
    Platform().backend.Store().PublishTitleData(
        "FestivalProd",
        fmt::format(R"({{"id": "next", "name": "next", "leaderboardId": "next",
                                        "headBundleName": "RedHead", "bodyBundleName": "Resturant_01",
                                        "startDate": {}, "endDate": {}, "resultDate": {}}})",
                    now.Pack(), (now + TimeSpan::FromDays(2)).Pack(), (now + TimeSpan::FromDays(3)).Pack()));
    Run("network off");
    // Over an hour offline, so that any pause between asks has had time to grow. The ten seconds
    // after the network returns are far shorter than the usual 300, so the fetch must come from
    // the return itself.
    Wait(3750);
    Run("network on");
    Wait(10);
    EXPECT_EQ(Festival().CurrentFestivalId(), "next");
}

TEST_F(FestivalServicesTest, TheNextFestivalStartsOnceAndWithItsOwnPicturesWhileTheLastIsHeld) {
    Publish("one");
    EXPECT_EQ(Festival().FestivalState(), EFestivalState::Active);
    EXPECT_EQ(Festival().Banner(), "red");

    RunOut();
    // Finished no longer counts as having a festival, yet the name and pictures of the last one
    // stay available until its results are dealt with.
    EXPECT_FALSE(Festival().HasFestival());
    EXPECT_EQ(Festival().FestivalName(), "one");
    EXPECT_EQ(Festival().Banner(), "red");

    Publish("two", "BlueHead");
    EXPECT_EQ(Festival().Banner(), "blue");
    // Quest 1 needs nine, so 4 is not capped. Reading 4 back a second later shows that the
    // progress was neither wiped by a second start nor added twice.
    Quests().AllQuests()[1]->AddItemProgress(4);
    Wait(1);
    EXPECT_EQ(Quests().GetQuestData(1).ItemProgressValue(), 4);
}

TEST_F(FestivalServicesTest, BrokenPicturesDoNotStopTheGameFromStarting) {
    expectsErrors = true;
    // Captures from before the festival is published, so a complaint from either the first load or
    // the restart is caught.
    const Log::Capture log;
    Publish("one", "BadHead");
    // The restart makes the game start with the broken festival already saved. It must keep the
    // festival and merely report that it has no head data.
    Restart();
    EXPECT_TRUE(log.Contains("_bannerSprite"));
    EXPECT_TRUE(Festival().HasFestival());
    EXPECT_FALSE(Festival().HasHeadData());
}

TEST_F(FestivalServicesTest, CupsAreSentAsAThrottledTotal) {
    Publish("one");
    for (const int cups : {1, 2, 3}) {
        Board().SubmitScore(cups, false);
    }
    // The three submissions fall within one throttle window and go out as a single call carrying
    // 6.
    Wait(1.5);
    EXPECT_EQ(Platform().backend.CallCount(EBackendCall::UpdatePlayerStatistic), 1);

    GetEngine().SetNetworkReachable(false);
    // Cups submitted while the network is unreachable are dropped, so the total is 6 + 4 = 10, not
    // 110.
    Board().SubmitScore(100, false);
    GetEngine().SetNetworkReachable(true);
    Board().SubmitScore(4, false);
    Ask(&ILeaderboardService::RequestCurrentFestivalAroundPlayerLeaderboard);
    EXPECT_EQ(Board().UserScore(), 10);
    // Zero-based: three sample players are ahead, which makes rank 4, in the range {4, 10} that
    // pays 500.
    EXPECT_EQ(Board().UserPosition(), 3);
    EXPECT_EQ(Board().CurrentRankReward(), 500);
    EXPECT_FALSE(Board().HasSpecialHeroReward());
}

TEST_F(FestivalServicesTest, CupsSentWithEveryDishAreLoggedOnlyWhenTheBoardStartsToTakeThem) {
    expectsErrors = true;
    Publish("one");
    const Log::Capture log;
    const auto submittedLines = [&] {
        return std::ranges::count_if(log.Lines(), [](const std::string& line) {
            return line.find("Successfully submitted high score") != std::string::npos;
        });
    };
    // A dish every two seconds for ten minutes, with the board down for the middle two.
    for (int dish = 0; dish < 300; ++dish) {
        // Sixty dishes at two seconds each make the two-minute outage.
        Platform().backend.SetFailing(EBackendCall::UpdatePlayerStatistic, dish >= 100 && dish < 160);
        Board().SubmitScore(1, false);
        Wait(2);
    }
    EXPECT_GE(Platform().backend.CallCount(EBackendCall::UpdatePlayerStatistic), 200);
    EXPECT_EQ(submittedLines(), 2) << "once at first, and once when the board takes them again";
    Ask(&ILeaderboardService::RequestCurrentFestivalAroundPlayerLeaderboard);
    // Cups earned during the outage are not lost: later calls carry them, so all 300 arrive.
    EXPECT_EQ(Board().UserScore(), 300);
}

TEST_F(FestivalServicesTest, OnlyAPlaceOnTheFinalBoardWinsAPrize) {
    const auto askForResult = [&] { return Ask(&ILeaderboardService::RequestEndFestivalAroundPlayerLeaderboard); };
    Publish("unplayed");
    RunOut();
    // The request succeeds, but no score was ever sent, so there is no place on the board and no
    // prize.
    EXPECT_EQ(askForResult(), ELeadboarState::Success);
    EXPECT_FALSE(Board().HasGemReward() || Board().HasSpecialHeroReward());

    // Two days outlast the 23 hours for which the first festival's results are still held, which
    // clears the way for the next.
    Restart(TimeSpan::FromDays(2));
    Publish("won");
    Board().SubmitScore(5000, false);
    Ask(&ILeaderboardService::RequestTopLeaderboard);
    EXPECT_TRUE(Board().IsInTop());
    Festival().CloseFestival();

    Platform().backend.SetFailing(EBackendCall::GetLeaderboardAroundPlayer, true);
    // Having been seen in the top list is not enough: while the final board cannot be read, no
    // prize is shown.
    EXPECT_EQ(askForResult(), ELeadboarState::Falied);
    EXPECT_FALSE(Board().HasGemReward() || Board().HasSpecialHeroReward());

    Platform().backend.SetFailing(EBackendCall::GetLeaderboardAroundPlayer, false);
    // Asking again after a failure works, and the first range then gives both the gems and the
    // hero.
    askForResult();
    EXPECT_TRUE(Board().HasGemReward() && Board().HasSpecialHeroReward());
    EXPECT_EQ(Board().GemRewardCount(), 1000);
}

TEST_F(FestivalServicesTest, AQuestCountsOnlyWhileListeningAndPaysOnce) {
    Publish("one");
    const auto hire = [&] { BroadcastEvent<EEventType::OnChefAdded>(Get<IEvent>(), 1); };
    IQuestTask& quest = *Quests().AllQuests()[0];
    // Nobody is listening yet, so this hire must not count.
    hire();
    quest.AddQuestEventListeners();
    // Adding the listeners twice must not count a hire twice; the single hire below brings the
    // quest to two thirds.
    quest.AddQuestEventListeners();
    hire();
    EXPECT_NEAR(quest.Progress(), 66.66, 0.01);
    hire();
    hire();
    // Three hires have been heard by now, but the stored value stops at 2, where the quest is
    // complete.
    EXPECT_EQ(Quests().GetQuestData(0).ItemProgressValue(), 2);
    EXPECT_EQ(quest.Title(), "Have 3 workers");

    const int gems = State().gems;
    Quests().ClaimReward(0);
    // The claim has to survive the restart: the second one pays nothing, so the total rises by 10
    // and not 20.
    Restart();
    Quests().ClaimReward(0);
    EXPECT_EQ(State().gems, gems + 10);
}

TEST_F(FestivalServicesTest, AQuestsChestsOpenInTurnAndAQuitKeepsTheRest) {
    Publish("one");
    int opened = 0;
    ListenToEvent<EEventType::OnScreenOpened>(
        Get<IEvent>(),
        Action<std::string_view>::Unowned([&](std::string_view screen) { opened += screen == "ChestScreen"; }));
    Quests().GetQuestData(2);
    Quests().ClaimReward(2);
    // Closing the first chest's screen brings up the second, so two openings are counted and the
    // third chest is still waiting.
    Get<IScreenStack>().CloseScreen("ChestScreen", true);
    Wait(1);
    EXPECT_EQ(opened, 2);

    Restart();
    // Of three chests two were opened before the quit, so one is left in the new session.
    EXPECT_EQ(Get<IChestService>().ChestCount(), 1);
}

} // namespace
} // namespace Pellory::Testing
