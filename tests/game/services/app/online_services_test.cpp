/*
 * Runs the app, login, profile, resource, remote value, time and content services together over
 * the local backend and packaged content. Tests move the device's clock, cut the network or make
 * calls fail, step the engine so that answers can arrive, and read the services afterwards. Many
 * of them restart the game to see what was really saved. A restart replaces the services, so a
 * reference or pointer taken before it must be fetched again.
 */
#include <cfloat>
#include <climits>
#include <utility>

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "game/data/app/app_update_data.h"
#include "game/data/common/event_extension.h"
#include "game/data/config/game_settings.h"
#include "game/data/config/remote_config_data.h"
#include "game/data/models/time_data_model.h"
#include "game/services/app/addressable_content_database.h"
#include "game/services/app/app_service.h"
#include "game/services/app/authentication_service.h"
#include "game/services/app/profile_service.h"
#include "game/services/app/remote_service.h"
#include "game/services/app/resource_service.h"
#include "game/services/time/time_service.h"
#include "platform/local/backend/backend_store.h"
#include "platform/local/backend/local_backend.h"
#include "platform/local/curl_http_client.h"
#include "platform/local/local_device.h"
#include "platform/local/local_remote_values.h"
#include "platform/local/packaged_content.h"
#include "tests/support/framework_fixture.h"

namespace Pellory {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class OnlineServicesTest : public Testing::FrameworkFixture {
protected:
    void AddServices(ServiceCollection& services) override {
        services.AddSingleton<GameSettings>(settings);
        services.AddSingleton<IDevice>(device);
        // Built anew at each start, because it is tied to the engine then running. What it stores
        // lives in a file in the data folder.
        services.AddSingleton<IBackend>(backend.emplace(GetEngine(), DataDir().Path() / "backend.sqlite"));
        services.AddSingleton<IHttpClient>(http.emplace(GetEngine()));
        services.AddSingleton<IRemoteValues>(remoteValues.emplace(GetEngine()));
        services.AddSingleton<IContentLoader>(content.emplace(GetEngine()));
        services.AddSingleton<IAppService, AppService>();
        services.AddSingleton<IResourceService, ResourceService>();
        services.AddSingleton<IAuthenticationService, AuthenticationService>();
        services.AddSingleton<IProfileService, ProfileService>();
        services.AddSingleton<ITimeService, TimeService>();
        services.AddSingleton<IRemoteService, RemoteService>();
        services.AddSingleton<IAddressableContentDatabase, AddressableContentDatabase>();
    }

    void SetUp() override { Start(); }

    /// The clock stands at a start until a source answers. Here every one fails when asked, since nobody is logged in
    /// and no time service has an address, and the device's clock is then all there is.
    void Restart(TimeSpan away = {}) {
        // Hides the base's Restart. A test that needs the clock still standing calls the base's by
        // name.
        FrameworkFixture::Restart(away);
        Get<ITimeService>().ForceUpdateRemoteTime();
    }

    void Login() {
        Get<IAuthenticationService>().Authenticate(Get<IAppService>().UserId());
        // The answer arrives while the engine steps, not within the call.
        Step(0.2);
    }

    void RegainFocus() {
        // Regaining focus makes the services ask again, both for the online time and for the
        // published values.
        BroadcastEvent<EEventType::OnApplicationStateChange>(Get<IEvent>(), true);
        Step(0.2);
    }

    /// The player sets the device's clock, which moves no other.
    void SetDeviceClock(TimeSpan change) {
        BroadcastEvent<EEventType::OnApplicationStateChange>(Get<IEvent>(), false);
        // The backend's offset grows by as much as the clock moves, so the server's time stays
        // put: a day forward is +24 hours on both, a difference of 0. Focus is lost before the
        // change and regained after it, as when a player leaves the game to do this.
        backend->SetDeviceClockAhead(backend->DeviceClockAhead() + change);
        Clock().Advance(change);
        RegainFocus();
    }

    long MinutesLeft(std::string_view key) const {
        // Rounded, so that the fractions of a second spent stepping do not matter.
        return std::lround(Get<ITimeService>().RemainTime(key).TotalMinutes());
    }

    GameSettings settings;
    LocalDevice device{{"0123456789abcdef", "1.2.0", "test", {}}};
    std::optional<LocalBackend> backend;
    std::optional<CurlHttpClient> http;
    std::optional<LocalRemoteValues> remoteValues;
    std::optional<PackagedContent> content;
};

TEST_F(OnlineServicesTest, TimersRunOnAcrossARestart) {
    const auto minutesLeft = [this](const char* key) {
        return std::lround(Get<ITimeService>().RemainTime(key).TotalMinutes());
    };
    ITimeService* time = &Get<ITimeService>();
    for (int i = 0; i < 25; ++i) {
        EXPECT_TRUE(time->StartTime(std::to_string(i), TimeSpan::FromMinutes(10)));
    }
    // A running timer refuses a second start and keeps its own length, as the 6 minutes left
    // further down confirm.
    EXPECT_FALSE(time->StartTime("0", TimeSpan::FromMinutes(99)));
    Restart();

    time = &Get<ITimeService>();
    // RefreshTime adds to what is left, while UpdateTime replaces it: 10 + 20 minutes against 20.
    time->RefreshTime("1", TimeSpan::FromMinutes(20));
    time->UpdateTime("24", TimeSpan::FromMinutes(20));
    EXPECT_TRUE(time->EndTime("2"));
    EXPECT_FALSE(time->EndTime("unknown"));
    Restart(TimeSpan::FromMinutes(4));

    // After four minutes: 10 - 4 = 6, 30 - 4 = 26 and 20 - 4 = 16. Ending a timer moved its
    // deadline to that moment, so it now lies 4 minutes in the past.
    EXPECT_THAT((std::array{minutesLeft("0"), minutesLeft("1"), minutesLeft("24"), minutesLeft("2")}),
                ElementsAre(6, 26, 16, -4));
    // A timer that has run out is refreshed from now, not from its old deadline, which would leave
    // only 5 - 4 = 1 minute.
    Get<ITimeService>().RefreshTime("2", TimeSpan::FromMinutes(5));
    EXPECT_EQ(minutesLeft("2"), 5);
    EXPECT_EQ(Get<ITimeService>().RemainTime("unknown"), TimeSpan::FromSeconds(-1));
    EXPECT_EQ(Get<ITimeService>().RemainTime(""), TimeSpan());
}

TEST_F(OnlineServicesTest, ADeadlinePulledInByAnEarlierClockStaysPulledInAcrossARestart) {
    EXPECT_TRUE(Get<ITimeService>().StartTime("boost", TimeSpan::FromMinutes(30)));
    // With the clock three hours earlier, the saved deadline would be 3 hours 30 minutes away. It
    // is pulled in to the timer's 30 minutes.
    Restart(-TimeSpan::FromHours(3));
    EXPECT_EQ(std::lround(Get<ITimeService>().RemainTime("boost").TotalMinutes()), 30);
    Restart(TimeSpan::FromMinutes(10));
    // 30 - 10 = 20. Had the pulled-in deadline not been saved, the old one would still be 3 hours
    // 20 minutes away.
    EXPECT_EQ(std::lround(Get<ITimeService>().RemainTime("boost").TotalMinutes()), 20);
}

TEST_F(OnlineServicesTest, AClockSetBackDuringPlayKeepsWhatWasLeftAcrossARestart) {
    EXPECT_TRUE(Get<ITimeService>().StartTime("boost", TimeSpan::FromMinutes(10)));
    // 10:00 less the 6:37 played leaves 3:23, the value that must hold through both the clock
    // change and the restart.
    Pass(TimeSpan::FromSeconds(6 * 60 + 37));
    EXPECT_EQ(Get<ITimeService>().RemainTime("boost"), TimeSpan::FromSeconds(3 * 60 + 23));
    Clock().Advance(-TimeSpan::FromHours(3));
    EXPECT_EQ(Get<ITimeService>().RemainTime("boost"), TimeSpan::FromSeconds(3 * 60 + 23));
    Restart();
    EXPECT_EQ(std::lround(Get<ITimeService>().RemainTime("boost").TotalSeconds()), 3 * 60 + 23);
}

TEST_F(OnlineServicesTest, AClockSetBackWhileTheGameIsClosedKeepsWhatWasLeftAtTheLastStamp) {
    EXPECT_TRUE(Get<ITimeService>().StartTime("boost", TimeSpan::FromMinutes(10)));
    EXPECT_TRUE(Get<ITimeService>().StartTime("chest", TimeSpan::FromHours(3)));
    Pass(TimeSpan::FromSeconds(6 * 60 + 37));
    // Stamps the present time. With the clock earlier at the next start, this is what tells how
    // far the timers had run.
    Get<ITimeService>().UpdateIdelCoin(Clock().UtcNow());
    Restart(-TimeSpan::FromHours(3));
    const auto secondsLeft = [this](const char* key) {
        return std::lround(Get<ITimeService>().RemainTime(key).TotalSeconds());
    };
    EXPECT_EQ(secondsLeft("boost"), 3 * 60 + 23);
    // 3 hours less 6:37 is 2:53:23. A timer longer than the time played shows that each keeps its
    // own remainder, not its full length.
    EXPECT_EQ(secondsLeft("chest"), 3 * 3600 - 6 * 60 - 37);
    // The idle date has to move back with the clock, or it would lie three hours in the future.
    EXPECT_NEAR((Get<ITimeService>().UtcNow() - Get<ITimeService>().DefaultIdleCoin()).TotalSeconds(), 0, 0.5)
        << "no time away";
    Restart(TimeSpan::FromMinutes(1));
    // 3:23 less one minute. The correction belongs to the start that found the clock set back, and
    // must not be made again at the next one.
    EXPECT_EQ(secondsLeft("boost"), 2 * 60 + 23) << "moved once";
}

TEST_F(OnlineServicesTest, ADeviceClockSetRightAfterASessionAheadTakesNothingOffTheTimers) {
    Login();
    EXPECT_TRUE(Get<ITimeService>().StartTime("chest", TimeSpan::FromHours(3)));
    SetDeviceClock(TimeSpan::FromDays(1));
    Step(60);
    // The server's time is known, so only the minute played counts and not the day the device
    // jumped ahead.
    EXPECT_EQ(MinutesLeft("chest"), 179);

    GetEngine().SetNetworkReachable(false);
    Restart(TimeSpan::FromMinutes(2));
    // 179 - 2 = 177. Taking the device's clock at its word would count the extra day and end the
    // three-hour timer.
    EXPECT_EQ(MinutesLeft("chest"), 177) << "without a server, the device is taken to run as far ahead as it last did";
    Step(60);
    Restart(TimeSpan::FromMinutes(2) - TimeSpan::FromDays(1));
    // The minute played brings 177 to 176. The two minutes away are hidden behind the day taken
    // back, so they are not counted yet.
    EXPECT_EQ(MinutesLeft("chest"), 176) << "a clock set back is no time spent, until the server tells";
    Login();
    Step(6);
    // Now the server's time reveals those two minutes: 176 - 2 = 174.
    EXPECT_EQ(MinutesLeft("chest"), 174);
}

TEST_F(OnlineServicesTest, ATimerSetWhileTheClockStandsAtAStartKeepsItsLengthWhenTheClockMovesOn) {
    EXPECT_TRUE(Get<ITimeService>().StartTime("chest", TimeSpan::FromHours(3)));
    EXPECT_TRUE(Get<ITimeService>().StartTime("offer", TimeSpan::FromHours(1)));
    // The base's Restart does not ask for the time, so the clock stays where the last session left
    // it.
    FrameworkFixture::Restart(TimeSpan::FromHours(2));
    auto& time = Get<ITimeService>();
    ASSERT_FALSE(time.IsSettled());
    EXPECT_EQ(MinutesLeft("chest"), 180) << "the clock stands";
    EXPECT_TRUE(time.StartTime("boost", TimeSpan::FromMinutes(10)));
    // This timer had one hour and two have gone by, yet setting it anew must give it the full 48.
    time.UpdateTime("offer", TimeSpan::FromHours(48));
    time.ForceUpdateRemoteTime();
    ASSERT_TRUE(time.IsSettled());
    // Moving on by two hours takes them from the chest, 180 - 120 = 60. The timers set while the
    // clock stood are moved along with it and lose nothing.
    EXPECT_THAT((std::array{MinutesLeft("chest"), MinutesLeft("boost"), MinutesLeft("offer")}),
                ElementsAre(60, 10, 48 * 60));
    Restart();
    EXPECT_THAT((std::array{MinutesLeft("chest"), MinutesLeft("boost"), MinutesLeft("offer")}),
                ElementsAre(60, 10, 48 * 60))
        << "and so saved";
}

TEST_F(OnlineServicesTest, TheClocksSeenAreSavedWhenTheyTellMoreAndOnLeaving) {
    TimeDataModel* model = nullptr;
    // Watching the model's change count shows when the time service has something to save. The
    // pointer is good only until the restart below.
    Get<IStorage>().LoadingModelAsync<TimeDataModel>(
        TimeDataModel::FILE_NAME, false,
        Action<TimeDataModel&>::Unowned([&](TimeDataModel& loaded) { model = &loaded; }));
    Login();
    Step(6);
    ASSERT_TRUE(Get<ITimeService>().HasRemoteTime());
    EXPECT_TRUE(Get<ITimeService>().StartTime("chest", TimeSpan::FromHours(3)));
    Step(1);
    const std::uint64_t changes = model->ChangeCount();
    // A minute of play tells nothing new about how the two clocks differ, so it must not cause a
    // save.
    Step(60);
    EXPECT_EQ(model->ChangeCount(), changes) << "the server's clock and the device's ran on together";
    GetEngine().SetFocus(false);
    EXPECT_GT(model->ChangeCount(), changes);
    GetEngine().SetFocus(true);
    // The minute puts the clock well past the last save, so 30 seconds taken back still land after
    // it. A comparison with the saved time alone would see a clock that went forward and give the
    // timer 30 seconds back.
    Step(60);

    // Set back by less than the time since the last change, the clock must still stand at what it last showed.
    const long secondsLeft = std::lround(Get<ITimeService>().RemainTime("chest").TotalSeconds());
    Restart(-TimeSpan::FromSeconds(30));
    EXPECT_EQ(std::lround(Get<ITimeService>().RemainTime("chest").TotalSeconds()), secondsLeft);
}

TEST_F(OnlineServicesTest, AClockSetBackThenForwardCountsOnlyTheTimePlayedWhileTheServerIsKnown) {
    Login();
    Step(6);
    Get<ITimeService>().UpdateTime("offer", TimeSpan::FromHours(48));
    SetDeviceClock(-TimeSpan::FromDays(1));
    EXPECT_EQ(MinutesLeft("offer"), 48 * 60);
    // 120 seconds played are the only 2 minutes that may go, whatever the device's clock does
    // before and after.
    Step(120);
    EXPECT_EQ(MinutesLeft("offer"), 48 * 60 - 2);
    SetDeviceClock(TimeSpan::FromDays(1));
    EXPECT_EQ(MinutesLeft("offer"), 48 * 60 - 2);

    // Without a server the game still knows how much time passed while it ran: the device clock set either way is no
    // time spent.
    GetEngine().SetNetworkReachable(false);
    SetDeviceClock(-TimeSpan::FromDays(1));
    Step(120);
    EXPECT_EQ(MinutesLeft("offer"), 48 * 60 - 4);
    // Forward this time, and without a server: the hour must not be taken for time played either.
    SetDeviceClock(TimeSpan::FromHours(1));
    EXPECT_EQ(MinutesLeft("offer"), 48 * 60 - 4);
}

TEST_F(OnlineServicesTest, ATimerOfAKnownLengthIsPulledInToItAndSavedSo) {
    struct Case {
        const char* key;
        TimeSpan left;
        TimeSpan longest;
    };
    // The first two exceed their longest length and are cut to 30 minutes and 48 hours. The third
    // has 20 minutes of a possible 3 hours and stays as it is.
    const Case cases[] = {{"boost", TimeSpan::FromSeconds(3 * 3600 + 11 * 60 + 13), TimeSpan::FromMinutes(30)},
                          {"offer", TimeSpan::FromSeconds(51 * 3600 + 4 * 60 + 31), TimeSpan::FromHours(48)},
                          {"chest", TimeSpan::FromMinutes(20), TimeSpan::FromHours(3)}};
    auto* time = &Get<ITimeService>();
    for (const Case& one : cases) {
        time->UpdateTime(one.key, one.left);
        EXPECT_EQ(time->RemainTimeUpTo(one.key, one.longest), std::min(one.left, one.longest)) << one.key;
    }
    EXPECT_EQ(time->RemainTimeUpTo("unknown", TimeSpan::FromMinutes(1)), TimeSpan::FromSeconds(-1));
    Restart();
    time = &Get<ITimeService>();
    for (const Case& one : cases) {
        // Read without a limit this time, so the shorter time can come only from a saved deadline.
        EXPECT_EQ(std::lround(time->RemainTime(one.key).TotalSeconds()),
                  std::lround(std::min(one.left, one.longest).TotalSeconds()))
            << one.key;
    }
}

TEST_F(OnlineServicesTest, TheFestivalIdleDateAloneIsWorthASave) {
    // Starts from a launch whose clock is settled, so that the festival date is the one thing the
    // test itself changes.
    Restart();
    const DateTime stamp = Clock().UtcNow();
    Get<ITimeService>().UpdateFestivalIdelCoin(stamp);
    Restart();
    EXPECT_EQ(Get<ITimeService>().FestivalIdleCoin(), stamp);
}

TEST_F(OnlineServicesTest, TheOnlineTimeReplacesTheDeviceClockWhileItIsKnown) {
    auto& time = Get<ITimeService>();
    Login();
    Step(6);
    ASSERT_TRUE(time.HasRemoteTime());
    // The game's time less the device's clock: positive when the device runs behind.
    const auto secondsAhead = [&] { return (time.UtcNow() - Clock().UtcNow()).TotalSeconds(); };

    Clock().Advance(TimeSpan::FromSeconds(-30));
    // The device loses 30 seconds and the online time does not, so the game is 30 ahead. The next
    // 90 make it 120.
    EXPECT_NEAR(secondsAhead(), 30, 1);
    Clock().Advance(TimeSpan::FromSeconds(-90));
    EXPECT_NEAR(secondsAhead(), 120, 1);
    Step(20);
    EXPECT_NEAR(secondsAhead(), 120, 1) << "the online time goes on between answers";
    Clock().Advance(TimeSpan::FromHours(1));
    // An hour forward on the device turns 120 ahead into 3480 behind.
    EXPECT_NEAR(secondsAhead(), 120 - 3600, 1);

    backend->SetAnswerDelay(EBackendCall::GetTime, 1.0f);
    RegainFocus();
    // RegainFocus steps 0.2 seconds and the answer takes 1, so the old online time has been
    // dropped and no new one is there yet.
    EXPECT_FALSE(time.HasRemoteTime());
    Step(1);
    EXPECT_TRUE(time.IsTimeValid());
}

TEST_F(OnlineServicesTest, PublishedValuesOverrideTheDefaults) {
    auto& remote = Get<IRemoteService>();
    DataDir().Write("remote_config.json", R"({"speed": "1.5", "level": {"a": 1}, "huge": 1e30, "word": "fast"})");
    // Of these defaults only "speed" is also published, so the other two show what is read when
    // the file says nothing.
    Await(remote.SetupRemoteConfig({RemoteConfigData({{"speed", 3}, {"tenth", 0.1f}, {"negative", -2.9f}})}));

    EXPECT_EQ(remote.GetFloatValue("speed"), 1.5f);
    EXPECT_EQ(remote.GetFloatValue("tenth"), 0.1f);
    // Text that is no number reads as 0, while the quoted "1.5" above is read as one.
    EXPECT_EQ(remote.GetFloatValue("word"), 0.0f);
    // Cut towards zero: -2.9 gives -2, where rounding down would give -3.
    EXPECT_EQ(remote.GetIntValue("negative"), -2);
    // Too large for an int, so it is held at the limit.
    EXPECT_EQ(remote.GetIntValue("huge"), INT_MAX);
    EXPECT_FALSE(remote.GetBoolValue("negative"));
    EXPECT_EQ(remote.GetStringRemoteValue("tenth"), "");
    EXPECT_EQ(remote.GetJsonValue("level"), R"({"a":1})");
    Step(0.2);

    const Log::Capture log;
    DataDir().Write("remote_config.json", "{broken");
    RegainFocus();
    // A file that cannot be parsed leaves the values of the last good fetch in force.
    EXPECT_EQ(remote.GetFloatValue("speed"), 1.5f);
    EXPECT_TRUE(log.Contains("remote_config.json"));

    DataDir().Write("remote_config.json", R"({"level": {"a": 2}})");
    RegainFocus();
    // The new file no longer names "speed", so its default of 3 returns instead of the 1.5
    // published before.
    EXPECT_EQ(remote.GetFloatValue("speed"), 3.0f) << "a failed fetch does not block the next";
    // The JSON text, unlike the numbers, stays as it was first read although the file now holds 2.
    EXPECT_EQ(remote.GetJsonValue("level"), R"({"a":1})");
}

TEST_F(OnlineServicesTest, AValueOutOfItsRangeFallsBackOnceToThePackagedOne) {
    const RemoteConfigData defaults(
        {{"Minutes", 10, RemoteRange{1, 60, true}}, {"Factor", 0.1f, RemoteRange{0.01f, 10}}, {"Free", 4}});
    struct Case {
        const char* published;
        int minutes;
        float factor;
        float free;
        std::size_t warnings;
    };
    // For 0.5, "Minutes" is below its minimum of 1 and falls back to 10, while the other two
    // accept it: one warning. For 60, "Minutes" is just within its range and "Factor" is above 10.
    // "Free" has no range and falls back only when the text is no finite number; 1e300 is held at
    // the largest float.
    const Case cases[] = {{"0", 10, 0.1f, 0, 2},         {"0.5", 10, 0.5f, 0.5f, 1},   {"1e-50", 10, 0.1f, 0, 2},
                          {"-1", 10, 0.1f, -1, 2},       {R"("NaN")", 10, 0.1f, 4, 3}, {"1e300", 10, 0.1f, FLT_MAX, 2},
                          {R"("fast")", 10, 0.1f, 4, 3}, {R"("")", 10, 0.1f, 4, 3},    {"3", 3, 3, 3, 0},
                          {"60", 60, 0.1f, 60, 1}};
    auto& remote = Get<IRemoteService>();
    bool isSetUp = false;
    for (const Case& one : cases) {
        SCOPED_TRACE(one.published);
        DataDir().Write("remote_config.json",
                        fmt::format(R"({{"Minutes": {0}, "Factor": {0}, "Free": {0}}})", one.published));
        // A new capture for each case, opened before the fetch, so that warnings from fetching and
        // from reading are counted together.
        const Log::Capture log;
        // The defaults are given once, in the first case. Later cases only fetch again, which also
        // shows that a fallback does not stick: 3 is accepted after several refused values.
        if (std::exchange(isSetUp, true)) {
            RegainFocus();
        } else {
            Await(remote.SetupRemoteConfig({defaults}));
            Step(0.2);
        }
        // Read in both types, twice: the same number, and one warning for each value that falls back.
        for (int read = 0; read < 2; ++read) {
            EXPECT_EQ(remote.GetIntValue("Minutes"), one.minutes);
            EXPECT_EQ(remote.GetFloatValue("Minutes"), static_cast<float>(one.minutes));
            EXPECT_EQ(remote.GetFloatValue("Factor"), one.factor);
            EXPECT_EQ(remote.GetFloatValue("Free"), one.free);
        }
        EXPECT_EQ(log.Lines().size(), one.warnings) << ::testing::PrintToString(log.Lines());
    }
    // The top of its range. "Free" gives the same number only because the last case published 60.
    EXPECT_EQ(remote.GetHighestValue("Minutes"), 60.0f);
    EXPECT_EQ(remote.GetHighestValue("Free"), 60.0f) << "without a range, the value in force";
    const Log::Capture log;
    // "Factor" has fallen back to 0.1, which an int cuts to 0.
    EXPECT_EQ(remote.GetIntValue("Factor"), 0);
    EXPECT_EQ(remote.GetIntValue("Factor"), 0);
    EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("\"Factor\" may hold a fraction"))) << "said once";
}

TEST_F(OnlineServicesTest, ADefaultGivenTwiceFailsTheSetUp) {
    const RemoteConfigData table({{"speed", 3}});
    // The same key in two tables is refused even though both give it the same value.
    EXPECT_THROW(Await(Get<IRemoteService>().SetupRemoteConfig({table, table})), DataError);
}

TEST_F(OnlineServicesTest, AFailedLoginIsRetriedAfterFifteenSeconds) {
    auto& authentication = Get<IAuthenticationService>();
    const Log::Capture log;
    backend->SetFailing(EBackendCall::LoginWithCustomId, true);
    Login();
    EXPECT_THAT(log.Lines(), ElementsAre("LoginWithCustomId the service is unavailable"));
    // Login has already stepped 0.2 seconds, so this ends at 14.7 and the next step at 15.2, on
    // either side of the fifteen seconds.
    Step(14.5);
    EXPECT_FALSE(authentication.CanAuthenticate());
    Step(0.5);
    EXPECT_TRUE(authentication.CanAuthenticate());

    backend->SetFailing(EBackendCall::LoginWithCustomId, false);
    Login();
    EXPECT_TRUE(authentication.IsAuthenticate());
    // Once logged in, there is nothing left to authenticate.
    EXPECT_FALSE(authentication.CanAuthenticate());
}

TEST_F(OnlineServicesTest, TheUserIdAndAnAcceptedNameAreKept) {
    const std::string userId = Get<IAppService>().UserId();
    EXPECT_THAT(userId, ::testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    auto& profile = Get<IProfileService>();
    // The prefix and eight characters make exactly 15, so the limit cuts nothing off.
    EXPECT_EQ(profile.GetDisplayName(15), "Player-" + userId.substr(0, 8));

    const Log::Capture log;
    std::vector<ESetProfileState> answers;
    const auto record = Action<ESetProfileState>::Unowned([&](ESetProfileState state) { answers.push_back(state); });
    Login();
    profile.SetDisplayName(" Zoé la cheffe ", record);
    // Sent while the first request is still under way: it is dropped without an answer, which is
    // why four calls give three answers.
    profile.SetDisplayName("Ignored", record);
    Step(0.2);
    profile.SetDisplayName("", record);
    Step(0.2);
    GetEngine().SetNetworkReachable(false);
    // Without a network the answer comes at once, with no step needed.
    profile.SetDisplayName("Offline", record);
    EXPECT_THAT(answers,
                ElementsAre(ESetProfileState::Success, ESetProfileState::Failed, ESetProfileState::NoInternet));

    // Another seed would produce another id, so an equal one after the restart must have been
    // stored.
    setup.host.seed = 99;
    Restart();
    EXPECT_EQ(Get<IAppService>().UserId(), userId);
    // The spaces around the name are gone, and the limit counts characters: three bytes would cut
    // the two-byte é in half.
    EXPECT_EQ(Get<IProfileService>().GetDisplayName(3), "Zoé");
}

TEST_F(OnlineServicesTest, MalformedTitleDataIsADataError) {
    Login();
    backend->Store().PublishTitleData("UpdateData", R"({"newVersion": [})");
    const Log::Capture log;
    std::vector<EResourceFetchState> answers;
    Get<IResourceService>().GetAppUpdateData(Action<const AppUpdateData&, EResourceFetchState>::Unowned(
        [&](const AppUpdateData&, EResourceFetchState state) { answers.push_back(state); }));
    Step(0.2);
    // Broken data still gets its answer, so a caller is not left waiting, and it is told apart
    // from a failed call.
    EXPECT_THAT(answers, ElementsAre(EResourceFetchState::DataError));
    EXPECT_EQ(log.Lines().size(), 1U);
}

TEST_F(OnlineServicesTest, VersionsAreComparedPartByPart) {
    auto& app = Get<IAppService>();
    // Parts are compared as numbers, so 10 is above 9. A part that is no number is not taken as 0,
    // since 1.0.5 would lose to 1.2.4. Extra parts alone do not make a version higher, as 1.2.3
    // against 1.2 shows.
    for (const auto& [left, right, isUpper] : {std::tuple{"1.10", "1.9", true},
                                               {"1.3", "1.2.9", true},
                                               {"1.x.5", "1.2.4", true},
                                               {"2.0", "2.0.1", false},
                                               {"1.2.3", "1.2", false},
                                               {"", "1", false}}) {
        EXPECT_EQ(app.IsUpperVersion(left, right), isUpper) << left << " against " << right;
    }
    // The same version as the device's own is no update.
    app.SetUpdateData("1.2.0", "1.2.0");
    EXPECT_FALSE(app.HasForceUpdate() || app.HasNewUpdate());
    app.SetUpdateData("1.2.1", "1.3");
    EXPECT_TRUE(app.HasForceUpdate() && app.HasNewUpdate());
    app.SetNewUpdateAsSeen();
    // The same versions arrive again, as they would with a later fetch. Having been seen, they are
    // no longer new.
    app.SetUpdateData("1.2.1", "1.3");
    EXPECT_FALSE(app.HasNewUpdate());
}

TEST_F(OnlineServicesTest, ContentIsLookedUpAndAFailedDownloadIsTriedAgain) {
    auto& database = Get<IAddressableContentDatabase>();
    // Content is found by its bare name: neither a folder nor a path that leads to the real file
    // will do.
    for (const char* key : {"", "tables/RemoteConfig", "../assets/tables/RemoteConfig.json"}) {
        EXPECT_FALSE(Await(database.DownloadContentAsync(key))) << key;
        EXPECT_FALSE(Await(database.GetContentAsync<RemoteConfigData>(key))) << key;
    }

    content->SetUnavailable("RemoteConfig", true);
    EXPECT_FALSE(Await(database.DownloadContentAsync("RemoteConfig")));
    // The failure must not be remembered, or the downloads below would fail as well.
    content->SetUnavailable("RemoteConfig", false);
    int completions = 0;
    const auto count = Action<>::Unowned([&] { ++completions; });
    EXPECT_TRUE(Await(database.DownloadContentAsync("RemoteConfig", count)));
    EXPECT_TRUE(Await(database.DownloadContentAsync("RemoteConfig", count)));
    // The second download finds the content already there and succeeds without calling back.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(database.DownloadProgress("RemoteConfig"), 1.0f);

    database.ClearContent("RemoteConfig");
    // Cleared content reads as -1, apart from any real progress between 0 and 1.
    EXPECT_EQ(database.DownloadProgress("RemoteConfig"), -1.0f);
    // Asking for the content loads it again by itself, without a download call first.
    EXPECT_TRUE(Await(database.GetContentAsync<RemoteConfigData>("RemoteConfig")));
}

} // namespace
} // namespace Pellory
