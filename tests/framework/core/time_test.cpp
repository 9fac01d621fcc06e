/*
 * Checks how the time system keeps a base time for measuring deadlines, whatever is done to the
 * device clock. Three fake sources hold the callback of a request until the test answers it, so
 * the test decides when a poll ends and with what date. Moving Clock() alone plays a changed
 * device date, while Pass lets time go by. An accepted remote date sets the base time; once that
 * date is cleared, a new poll leaves the base time unsettled until the poll ends.
 */
#include "framework/core/time/default_time_data.h"
#include "tests/support/framework_fixture.h"

namespace Orvane {
namespace {

// Stores the callback instead of calling it, so a request stays open until a test answers it,
// however late.
struct Source : IDateTimeApi {
    void GetDateTime(Action<bool, DateTime> currentDateTime) override {
        ++requestCount;
        answer = std::move(currentDateTime);
    }

    int requestCount = 0;
    Action<bool, DateTime> answer;
};

class TimeTest : public Testing::FrameworkFixture {
protected:
    // Registers the sources in array order, which the tests of the rotation rely on. The value of
    // noon is simply the device date at the start.
    void SetUp() override {
        Start();
        noon = Clock().UtcNow();
        time = &dynamic_cast<TimeSystem&>(Get<ITime>());
        for (Source& source : sources) {
            time->RegisterTimeUpdateApi(source);
        }
        time->OnTimeUpdate().Add(
            Action<ETimeUpdateState>::Unowned([this](ETimeUpdateState state) { outcomes.push_back(state); }));
    }

    /// Answers each request as it comes, through the attempts of a poll; false when none was waiting.
    bool AnswerAll(bool isSuccess, DateTime utc) {
        bool isAnswered = false;
        // Goes round again after an answer, since a failed attempt can open a request at a source
        // already passed.
        for (bool isWaiting = true; isWaiting;) {
            isWaiting = false;
            for (Source& source : sources) {
                if (source.answer) {
                    // Empties the slot before the call: a failure may make the system ask again at
                    // once, and the callback stored by that request must not be wiped.
                    std::exchange(source.answer, {})(isSuccess, utc);
                    isAnswered = isWaiting = true;
                }
            }
        }
        return isAnswered;
    }

    DateTime noon;
    TimeSystem* time = nullptr;
    std::array<Source, 3> sources;
    std::vector<ETimeUpdateState> outcomes;
};

TEST_F(TimeTest, AClockSetForwardDoesNotShortenADeadline) {
    time->UpdateBaseTime(false, 1);
    sources[0].answer(true, noon);
    time->MentionTime("chest",
                      std::make_shared<DefaultTimeData>(noon + TimeSpan::FromSeconds(600), TimeSpan::FromSeconds(600)));

    // The remote date stands for the device clock whichever way that is off.
    for (const auto& [ahead, left] : {std::pair{29, 600}, {30, 600}, {3600, 600}, {-3600, 600}}) {
        // Only a device clock 30 seconds or more ahead makes the base time invalid; one that is an
        // hour behind still passes. The 600 seconds left hold in all four cases.
        Clock().Set(noon + TimeSpan::FromSeconds(ahead));
        EXPECT_EQ(time->TimeOffset("chest").TotalSeconds(), left);
        EXPECT_EQ(time->IsBaseTimeValid(), ahead < 30);
    }
    // An unknown name gives minus one second, which differs from the zero of an ended deadline.
    EXPECT_EQ(time->TimeOffset("unknown").TotalSeconds(), -1);

    time->ClearRemoteDate();
    time->UpdateBaseTime(false, 1);
    // The rotation has moved on to sources[1], which gives the very date sources[0] gave before.
    sources[1].answer(true, noon);
    EXPECT_FALSE(time->RemoteDateTime()) << "a replayed answer must not count";
}

TEST_F(TimeTest, ADeadlineSetByALaterClockIsNeverFurtherThanItsLength) {
    const TimeSpan length = TimeSpan::FromMinutes(30);
    time->MentionTime("boost", std::make_shared<DefaultTimeData>(noon + length, length));
    time->MentionTime("ended", std::make_shared<DefaultTimeData>(noon, TimeSpan()));
    // By the device clock alone the deadline would now be 3 hours 30 minutes away; it is held to
    // its length of 30 minutes, and the ended one, of length zero, stays ended.
    Clock().Set(noon - TimeSpan::FromHours(3));
    EXPECT_EQ(time->TimeOffset("boost"), length);
    EXPECT_EQ(time->TimeOffset("ended"), TimeSpan());
    Pass(TimeSpan::FromMinutes(10));
    EXPECT_EQ(time->TimeOffset("boost"), TimeSpan::FromMinutes(20)) << "it counts down from there";

    DefaultTimeData saved;
    const DateTime tomorrow = noon + TimeSpan::FromDays(1);
    // Data saved without a length has nothing to be capped by, so its full distance is kept.
    FromJson(fmt::format(R"({{"_end": {}}})", tomorrow.Pack()), saved);
    time->MentionTime("old", std::make_shared<DefaultTimeData>(saved));
    EXPECT_EQ(time->TimeOffset("old"), tomorrow - time->BaseNow()) << "a deadline of unknown length stays";
    // Pins the saved form: the end is written packed, the length in ticks.
    EXPECT_EQ(ToJson(DefaultTimeData(noon, length)),
              fmt::format(R"({{"_end":{},"_length":{}}})", noon.Pack(), length.Ticks()));
}

TEST_F(TimeTest, AClockSetBackKeepsTheTimeEachDeadlineHadLeft) {
    const TimeSpan length = TimeSpan::FromMinutes(10);
    time->MentionTime("boost", std::make_shared<DefaultTimeData>(noon + length, length));
    DefaultTimeData saved;
    FromJson(fmt::format(R"({{"_end": {}}})", (noon + TimeSpan::FromDays(1)).Pack()), saved);
    time->MentionTime("old", std::make_shared<DefaultTimeData>(saved));
    EXPECT_EQ(time->TimeOffset("boost"), length);

    // This is 397 of the 600 seconds, so 203 must be left after each change of the clock below.
    const TimeSpan played = TimeSpan::FromSeconds(6 * 60 + 37);
    Pass(played);
    EXPECT_EQ(time->TimeOffset("boost"), length - played);
    for (const TimeSpan back : {TimeSpan::FromHours(3), TimeSpan::FromSeconds(1), TimeSpan::FromDays(30)}) {
        // The steps add up: 3 hours back, then one second more, then 30 days more.
        Clock().Advance(-back);
        EXPECT_EQ(time->TimeOffset("boost"), length - played) << back.TotalSeconds();
        EXPECT_EQ(time->TimeOffset("old"), TimeSpan::FromDays(1) - played) << back.TotalSeconds();
    }
    Pass(TimeSpan::FromMinutes(1));
    EXPECT_EQ(time->TimeOffset("boost"), length - played - TimeSpan::FromMinutes(1)) << "it counts down from there";

    // The base time stood on the remote date while the device ran an hour ahead: setting the device right moves
    // nothing.
    time->UpdateBaseTime(false, 1);
    sources[0].answer(true, Clock().UtcNow());
    const TimeSpan left = time->TimeOffset("boost");
    Clock().Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(time->TimeOffset("boost"), left);
    Clock().Advance(-TimeSpan::FromHours(1));
    EXPECT_EQ(time->TimeOffset("boost"), left);
}

TEST_F(TimeTest, WhileRunningTheBaseTimeGoesByRealTimeWhateverTheDeviceClockSays) {
    time->UpdateBaseTime(false, 1);
    sources[0].answer(true, noon);
    // The game runs at two frames a second, with the polls failing: a frame counts a stall as a third of a second,
    // the base time does not.
    GetEngine().SetNetworkReachable(false);
    // 120 frames of 0.5 seconds make the 60 seconds expected below; adding up a third of a second
    // for each frame would give only 40.
    for (int frame = 0; frame < 120; ++frame) {
        Host().SteadyClock().Advance(0.5);
        Clock().Advance(TimeSpan::FromSeconds(0.5));
        GetEngine().RunFrame(0.5f, false);
    }
    GetEngine().SetNetworkReachable(true);
    EXPECT_EQ(time->BaseNow(), noon + TimeSpan::FromMinutes(1));

    int settledCount = 0;
    time->OnSettled().Add(Action<>::Unowned([&] { ++settledCount; }));
    for (const bool isAnswered : {true, false}) {
        SCOPED_TRACE(isAnswered);
        const DateTime before = time->BaseNow();
        // Clearing the remote date makes the forced poll leave the base time unsettled. Meanwhile
        // it goes on by real time and ignores the day added to the device clock, so a failed poll
        // ends at 2 seconds after before, and a successful one at the remote date.
        time->ClearRemoteDate();
        time->UpdateBaseTime(true, 1);
        Clock().Advance(TimeSpan::FromDays(1));
        EXPECT_FALSE(time->IsSettled());
        EXPECT_EQ(time->BaseNow(), before) << "a clock set forward is no time spent";
        Pass(TimeSpan::FromSeconds(2));
        ASSERT_TRUE(AnswerAll(isAnswered, before + TimeSpan::FromMinutes(5)));
        EXPECT_TRUE(time->IsSettled());
        EXPECT_EQ(time->BaseNow(), isAnswered ? before + TimeSpan::FromMinutes(5) : before + TimeSpan::FromSeconds(2));
    }
    // One notice for each poll, whether it succeeded or failed.
    EXPECT_EQ(settledCount, 2);
}

TEST_F(TimeTest, AtAStartTheBaseTimeStandsUntilItsWordIsSettledAndThenTakesTheDevicesForTheTimeClosed) {
    const DateTime lastBase = noon - TimeSpan::FromHours(2);
    const DateTime lastDevice = noon - TimeSpan::FromHours(3);
    // The device date comes first and the base date second; here the device was an hour behind the
    // base when last seen.
    time->RestoreLastSeen(lastDevice, lastBase);
    EXPECT_FALSE(time->IsSettled());
    EXPECT_FALSE(time->LastSeen()) << "the earlier run's pair still tells the next start more";
    time->AddNewTime(
        "chest", std::make_shared<DefaultTimeData>(lastBase + TimeSpan::FromMinutes(10), TimeSpan::FromMinutes(10)));
    Pass(TimeSpan::FromSeconds(3));
    EXPECT_EQ(time->BaseNow(), lastBase);

    time->UpdateBaseTime(true, 1);
    ASSERT_TRUE(AnswerAll(false, {}));
    EXPECT_TRUE(time->IsSettled());
    // The device went from noon minus 3 hours to noon plus 3 seconds. That span, added to a base
    // of noon minus 2 hours, gives noon plus 1 hour and 3 seconds.
    EXPECT_EQ(time->BaseNow(), lastBase + (Clock().UtcNow() - lastDevice));
    EXPECT_EQ(time->LastSeen(), std::pair(Clock().UtcNow(), time->BaseNow()));
    // The base time has jumped far past the chest's first end, 10 minutes after lastBase, so the
    // deadline has to move along with the jump.
    EXPECT_EQ(time->TimeOffset("chest"), TimeSpan::FromMinutes(10)) << "a deadline set meanwhile keeps its length";

    // Offline, the device's word stands at once; a device clock set back while closed is no time spent.
    GetEngine().SetNetworkReachable(false);
    // The saved device date lies a year ahead, so the time closed comes out negative and counts as
    // none.
    time->RestoreLastSeen(Clock().UtcNow() + TimeSpan::FromDays(365), noon);
    EXPECT_TRUE(time->IsSettled());
    EXPECT_EQ(time->BaseNow(), noon);
    Pass(TimeSpan::FromSeconds(3));
    EXPECT_EQ(time->BaseNow(), noon + TimeSpan::FromSeconds(3));
}

TEST_F(TimeTest, SourcesAreAskedInRotationUntilTheAttemptsRunOut) {
    time->UpdateBaseTime(false, 1);
    // Opens no second request but raises the attempts to 2: the failure of sources[0] leads on to
    // sources[1], and only the second failure reports Failed.
    time->UpdateBaseTime(true, 2);
    sources[0].answer(false, {});
    sources[1].answer(false, {});
    GetEngine().SetNetworkReachable(false);
    // Without a network the poll reports NoInternet and asks no source, so the rotation stays
    // where it was.
    time->UpdateBaseTime(true, 5);
    GetEngine().SetNetworkReachable(true);
    // Outlasts the pause of about five seconds begun by the failed poll, because the next call is
    // not forced and would otherwise ask nobody.
    Step(5.5);
    time->UpdateBaseTime(false, 5);
    sources[2].answer(true, noon);

    EXPECT_EQ(outcomes,
              (std::vector{ETimeUpdateState::Failed, ETimeUpdateState::NoInternet, ETimeUpdateState::Success}));
    for (const Source& source : sources) {
        EXPECT_EQ(source.requestCount, 1);
    }
}

TEST_F(TimeTest, ARequestUnansweredForItsBoundIsTakenAsLostItsWaitEndsAndItsLateAnswerIsDropped) {
    time->ClearRemoteDate();
    time->UpdateBaseTime(true, 1);
    Step(TimeSystem::LONGEST_ANSWER_SECONDS - 1);
    EXPECT_FALSE(time->IsSettled()) << "the answer may still come";
    // Brings the wait to 0.1 seconds past the bound, with frames running that can notice it.
    Step(1.1);
    EXPECT_TRUE(time->IsSettled()) << "the wait ends with the request";
    sources[0].answer(true, noon + TimeSpan::FromDays(1));
    EXPECT_FALSE(time->RemoteDateTime());

    // An answer later than the bound is dropped also when it comes before any frame has noticed.
    Step(TimeSystem::POLL_INTERVAL_SECONDS);
    ASSERT_EQ(sources[1].requestCount, 1) << "a lost request is a failed poll, and the next waits for its pause";
    time->ClearRemoteDate();
    // Moves the steady clock without running a frame, so the age of the request has to be checked
    // when its answer arrives.
    Host().SteadyClock().Advance(TimeSystem::LONGEST_ANSWER_SECONDS + 0.5);
    sources[1].answer(true, noon + TimeSpan::FromDays(1));
    EXPECT_TRUE(time->IsSettled());
    EXPECT_FALSE(time->RemoteDateTime());
    EXPECT_EQ(outcomes, (std::vector{ETimeUpdateState::Failed, ETimeUpdateState::Failed}));

    // The polls go on, in rotation.
    Step(2 * TimeSystem::POLL_INTERVAL_SECONDS + 1);
    // The step before this is longer than the last one because a second failure in a row doubles
    // the pause.
    ASSERT_EQ(sources[2].requestCount, 1);
    sources[2].answer(true, noon);
    EXPECT_TRUE(time->RemoteDateTime());
}

TEST_F(TimeTest, AfterAPollWhoseEverySourceFailedPollsRestForAPauseThatDoublesButTheClockDoesNotStand) {
    const auto answer = [this](bool isSuccess) { return AnswerAll(isSuccess, noon); };
    // Regains focus each second until a source is asked, which fails; the seconds waited.
    const auto failedPollAfter = [&](double longest) {
        // Each call measures the pause begun by the failure before it and, by failing the poll it
        // finds, begins the next and longer one, so the calls below depend on their order.
        for (double waited = 0; waited <= longest; waited += 1) {
            time->ClearRemoteDate();
            time->UpdateBaseTime(false, 1);
            if (answer(false)) {
                return waited;
            }
            EXPECT_TRUE(time->IsSettled()) << "no answer is awaited while the sources rest";
            Step(1);
        }
        // No source was asked in time; minus one lies outside the range of every pause expected
        // below.
        return -1.0;
    };
    time->UpdateBaseTime(false, 1);
    answer(false);
    // The pauses run 5, 10, 20 and 40 seconds; the tolerance of 1 allows for looking only once a
    // second.
    EXPECT_NEAR(failedPollAfter(60), 5, 1);
    EXPECT_NEAR(failedPollAfter(60), 10, 1);
    EXPECT_NEAR(failedPollAfter(60), 20, 1);
    Clock().Advance(TimeSpan::FromHours(1));
    EXPECT_NEAR(failedPollAfter(60), 40, 1) << "setting the device's clock shortens no pause";

    // A forced poll, as after a login, asks during a pause; its success ends the pauses.
    time->UpdateBaseTime(true, 1);
    ASSERT_TRUE(answer(true));
    // Zero means the very first unforced poll reached a source, with no pause left over.
    EXPECT_EQ(failedPollAfter(60), 0);
}

} // namespace
} // namespace Orvane
