#include "framework/core/time/default_time_data.h"
#include "tests/support/framework_fixture.h"

namespace Orvane {
namespace {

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
        Clock().Set(noon + TimeSpan::FromSeconds(ahead));
        EXPECT_EQ(time->TimeOffset("chest").TotalSeconds(), left);
        EXPECT_EQ(time->IsBaseTimeValid(), ahead < 30);
    }
    EXPECT_EQ(time->TimeOffset("unknown").TotalSeconds(), -1);

    time->ClearRemoteDate();
    time->UpdateBaseTime(false, 1);
    sources[1].answer(true, noon);
    EXPECT_FALSE(time->RemoteDateTime()) << "a replayed answer must not count";
}

TEST_F(TimeTest, ADeadlineSetByALaterClockIsNeverFurtherThanItsLength) {
    const TimeSpan length = TimeSpan::FromMinutes(30);
    time->MentionTime("boost", std::make_shared<DefaultTimeData>(noon + length, length));
    time->MentionTime("ended", std::make_shared<DefaultTimeData>(noon, TimeSpan()));
    Clock().Set(noon - TimeSpan::FromHours(3));
    EXPECT_EQ(time->TimeOffset("boost"), length);
    EXPECT_EQ(time->TimeOffset("ended"), TimeSpan());
    Clock().Advance(TimeSpan::FromMinutes(10));
    EXPECT_EQ(time->TimeOffset("boost"), TimeSpan::FromMinutes(20)) << "it counts down from there";

    DefaultTimeData saved;
    const DateTime tomorrow = noon + TimeSpan::FromDays(1);
    FromJson(fmt::format(R"({{"_end": {}}})", tomorrow.Pack()), saved);
    time->MentionTime("old", std::make_shared<DefaultTimeData>(saved));
    EXPECT_EQ(time->TimeOffset("old"), tomorrow - Clock().UtcNow()) << "a deadline of unknown length stays";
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

    const TimeSpan played = TimeSpan::FromSeconds(6 * 60 + 37);
    Clock().Advance(played);
    EXPECT_EQ(time->TimeOffset("boost"), length - played);
    for (const TimeSpan back : {TimeSpan::FromHours(3), TimeSpan::FromSeconds(1), TimeSpan::FromDays(30)}) {
        Clock().Advance(-back);
        EXPECT_EQ(time->TimeOffset("boost"), length - played) << back.TotalSeconds();
        EXPECT_EQ(time->TimeOffset("old"), TimeSpan::FromDays(1) - played) << back.TotalSeconds();
    }
    Clock().Advance(TimeSpan::FromMinutes(1));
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

TEST_F(TimeTest, TheBaseTimeStandsFromRegainingFocusUntilASourceHasAnsweredOrAllHaveFailed) {
    time->UpdateBaseTime(false, 1);
    sources[0].answer(true, noon);
    time->Observe();
    for (const bool isAnswered : {true, false}) {
        SCOPED_TRACE(isAnswered);
        const DateTime before = time->BaseNow();
        time->ClearRemoteDate();
        time->UpdateBaseTime(true, 1);
        Clock().Advance(TimeSpan::FromDays(1));
        time->Observe();
        EXPECT_FALSE(time->IsSettled());
        EXPECT_EQ(time->BaseNow(), before) << "a clock set forward while away is not yet time spent";
        sources[outcomes.size() % sources.size()].answer(isAnswered, before + TimeSpan::FromMinutes(5));
        EXPECT_TRUE(time->IsSettled());
        EXPECT_EQ(time->BaseNow(), before + (isAnswered ? TimeSpan::FromMinutes(5) : TimeSpan::FromDays(1)));
    }

    // A pair kept from an earlier run, its device clock ahead of now: the clock was set back, which is no time spent.
    time->ClearRemoteDate();
    GetEngine().SetNetworkReachable(false);
    time->UpdateBaseTime(true, 1);
    time->RestoreLastSeen(Clock().UtcNow() + TimeSpan::FromDays(365), noon);
    EXPECT_EQ(time->BaseNow(), noon);
    time->Observe();
    Clock().Advance(TimeSpan::FromSeconds(3));
    EXPECT_EQ(time->BaseNow(), noon + TimeSpan::FromSeconds(3));
}

TEST_F(TimeTest, SourcesAreAskedInRotationUntilTheAttemptsRunOut) {
    time->UpdateBaseTime(false, 1);
    time->UpdateBaseTime(true, 2);
    sources[0].answer(false, {});
    sources[1].answer(false, {});
    GetEngine().SetNetworkReachable(false);
    time->UpdateBaseTime(true, 5);
    GetEngine().SetNetworkReachable(true);
    Step(5.5);
    time->UpdateBaseTime(false, 5);
    sources[2].answer(true, noon);

    EXPECT_EQ(outcomes,
              (std::vector{ETimeUpdateState::Failed, ETimeUpdateState::NoInternet, ETimeUpdateState::Success}));
    for (const Source& source : sources) {
        EXPECT_EQ(source.requestCount, 1);
    }
}

TEST_F(TimeTest, ARequestThatNeverAnswersIsTakenAsLostAndItsLateAnswerIsDropped) {
    time->UpdateBaseTime(false, 1);
    Step(5);
    time->UpdateBaseTime(false, 1);
    EXPECT_EQ(sources[1].requestCount, 0) << "the answer may still come";
    Step(6);
    time->UpdateBaseTime(false, 1);
    EXPECT_EQ(sources[1].requestCount, 0) << "a lost request is a failed poll, and the next waits for its pause";
    Step(5);
    time->UpdateBaseTime(false, 1);
    ASSERT_EQ(sources[1].requestCount, 1);
    sources[1].answer(true, noon);
    const std::optional<DateTime> learnt = time->RemoteDateTime();
    ASSERT_TRUE(learnt);

    sources[0].answer(true, noon + TimeSpan::FromHours(1));
    EXPECT_EQ(time->RemoteDateTime(), learnt);
    time->UpdateBaseTime(false, 1);
    EXPECT_EQ(sources[2].requestCount, 1) << "the rotation goes on";
    EXPECT_EQ(sources[0].requestCount, 1);
    EXPECT_EQ(outcomes, std::vector{ETimeUpdateState::Success});
}

TEST_F(TimeTest, AfterAPollWhoseEverySourceFailedPollsRestForAPauseThatDoublesButTheClockDoesNotStand) {
    const auto answer = [this](bool isSuccess) {
        for (Source& source : sources) {
            if (source.answer) {
                std::exchange(source.answer, {})(isSuccess, noon);
                return true;
            }
        }
        return false;
    };
    // Regains focus each second until a source is asked, which fails; the seconds waited.
    const auto failedPollAfter = [&](double longest) {
        for (double waited = 0; waited <= longest; waited += 1) {
            time->ClearRemoteDate();
            time->UpdateBaseTime(false, 1);
            if (answer(false)) {
                return waited;
            }
            EXPECT_TRUE(time->IsSettled()) << "no answer is awaited while the sources rest";
            Step(1);
        }
        return -1.0;
    };
    time->Observe();
    time->UpdateBaseTime(false, 1);
    answer(false);
    EXPECT_NEAR(failedPollAfter(60), 5, 1);
    EXPECT_NEAR(failedPollAfter(60), 10, 1);
    EXPECT_NEAR(failedPollAfter(60), 20, 1);
    Clock().Advance(TimeSpan::FromHours(1));
    EXPECT_NEAR(failedPollAfter(60), 40, 1) << "setting the device's clock shortens no pause";

    // A forced poll, as after a login, asks during a pause; its success ends the pauses.
    time->UpdateBaseTime(true, 1);
    ASSERT_TRUE(answer(true));
    EXPECT_EQ(failedPollAfter(60), 0);
}

} // namespace
} // namespace Orvane
