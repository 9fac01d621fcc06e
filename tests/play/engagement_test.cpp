/*
 * Runs play sessions through the playtest fixture and checks the traces they leave: the reminders
 * in notifications.json, the event logs under analytics, and whether attribution has started.
 * Leaving or stopping the game writes the reminders, and coming back empties them, so the file is
 * read right after each step. Files a session should pick up, such as remote_config.json, are
 * written before the step that loads them.
 */
#include "engine/base/file_system.h"
#include "framework/presentation/engagement/i_notification_handler.h"
#include "framework/presentation/localize/i_localize.h"
#include "tests/support/playtest_fixture.h"

namespace Pellory::Testing {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class EngagementTest : public PlaytestFixture {
protected:
    std::string ReadFile(const std::string& name) const {
        return DiskFileSystem().Read(DataDir().Path() / name).value();
    }

    std::vector<std::string> ScheduledTimes() const {
        const JsonDocument document = JsonDocument::Parse(ReadFile("notifications.json"), "notifications");
        std::vector<std::string> times;
        for (const JsonView& notification : document.Root().Items()) {
            // Keeps month to minute: "2027-01-04T20:05" loses its first five characters and
            // becomes "01-04T20:05". The order is that of the file, unsorted, so the expected
            // lists depend on it too.
            times.push_back(notification.Get<std::string>("time").substr(5, 11));
        }
        return times;
    }
};

TEST_F(EngagementTest, LeavingSchedulesFiveRemindersNoneAtNightAndReturningClearsThem) {
    setup.now = *DateTime::FromCalendar(2027, 1, 4, 19, 50);
    Start();
    Session().Host().Clock().SetLocalOffset(TimeSpan::FromHours(2));

    GetEngine().SetFocus(false);
    EXPECT_THAT(ScheduledTimes(),
                ElementsAre("01-04T20:05", "01-05T08:50", "01-05T19:50", "01-07T19:50", "01-11T19:50"));
    GetEngine().SetFocus(true);
    EXPECT_THAT(ScheduledTimes(), ElementsAre());

    Get<ILocalize>().ChangeLanguage(ELanguageType::Fr);
    // The clock moves from 19:50 to 21:10, which is 23:10 with the two-hour offset. Reminders due
    // that late keep their minutes and move to hour 10 local: 21:25 becomes 08:25 the next day,
    // which is why the first one expected is later than the second.
    Away(TimeSpan::FromMinutes(80));
    Stop();
    EXPECT_THAT(ScheduledTimes(),
                ElementsAre("01-05T08:25", "01-05T08:10", "01-06T08:10", "01-08T08:10", "01-12T08:10"));
    EXPECT_THAT(ReadFile("notifications.json"), HasSubstr("Mystère en cuisine"));

    Start();
    EXPECT_THAT(ScheduledTimes(), ElementsAre());
}

TEST_F(EngagementTest, ANotificationIsMovedAndRemovedByItsIdAndAnIdThatIsNoNumberIsIgnored) {
    Start();
    auto& handler = Get<INotificationHandler>();
    const auto onDay = [](int day) {
        return NotificationData{.showTime = *DateTime::FromCalendar(2030, 1, day, 12, 0)};
    };

    // The id "abc" never reaches the file and removing it leaves "7" alone, so one entry remains,
    // on the day it was moved to.
    handler.AddNotification("7", onDay(1));
    handler.AddNotification("abc", onDay(2));
    handler.UpdateNotification("7", onDay(3));
    handler.RemoveNotification("abc");
    EXPECT_THAT(ScheduledTimes(), ElementsAre("01-03T12:00"));
    handler.RemoveNotification("7");
    EXPECT_THAT(ScheduledTimes(), ElementsAre());
}

TEST_F(EngagementTest, TheFirstRestaurantIsReportedToAllThreeServices) {
    Start();
    Play(1500);
    // Asserted, because the level events looked for below depend on this progress.
    ASSERT_EQ(State().restaurant, 1);
    const auto session = AllOf(HasSubstr("Splash_Start"), HasSubstr("Splash_End"), HasSubstr("ad_load_result"),
                               HasSubstr("Lvl1_Donut_Unlock"), HasSubstr("Tut2"));
    EXPECT_THAT(ReadFile("analytics/design_events.jsonl"),
                AllOf(session, HasSubstr("START_ANALYTIC_EVENT"), HasSubstr(R"("progression":"Start","first":"1")"),
                      HasSubstr(R"("progression":"Complete","first":"1")"), Not(HasSubstr("timer"))));
    EXPECT_THAT(ReadFile("analytics/app_events.jsonl"),
                AllOf(session, HasSubstr("START_ANALYTIC_EVENT"),
                      HasSubstr(R"("level_finish","parameters":{"level_name":"1","level_number":1})"),
                      Not(HasSubstr("timer"))));
    EXPECT_THAT(ReadFile("analytics/attribution.jsonl"),
                AllOf(session, HasSubstr(R"("timer","parameters":{"minuets":"1"})")));
}

TEST_F(EngagementTest, AttributionStartsOnlyOnceARemoteValueSaysOk) {
    DataDir().Write("remote_config.json", R"({"attribution_init": "OK "})");
    Start();
    Wait(6);
    EXPECT_FALSE(Platform().attribution.IsStarted());

    // Same word without capitals or the trailing space. An absence of no length is enough for the
    // new value to be picked up; the game is not restarted.
    DataDir().Write("remote_config.json", R"({"attribution_init": "ok"})");
    Away({});
    Wait(6);
    EXPECT_TRUE(Platform().attribution.IsStarted());
}

} // namespace
} // namespace Pellory::Testing
