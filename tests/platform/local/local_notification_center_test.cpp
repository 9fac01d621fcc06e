/*
 * Makes the disk under a notification center fail and recover, and counts the log lines that
 * report a failed write: one for each run of failures, with a successful write starting the next
 * run.
 */
#include "platform/local/local_notification_center.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "tests/support/faulty_disk.h"
#include "tests/support/paths.h"

namespace Orvane::Testing {
namespace {

TEST(LocalNotificationCenterTest, AFullDiskIsSaidOnceUntilAWriteSucceeds) {
    const TempDir folder;
    FaultyDisk disk;
    LocalNotificationCenter center(disk, folder.Path());
    const LocalNotification reminder{.title = "Come back", .fireTime = *DateTime::FromCalendar(2027, 1, 4)};
    const Log::Capture log;
    // Counts over the whole capture, so the totals add up: 1 after three failed sends, still 1
    // after the success, 2 after two more failures.
    const auto failures = [&] {
        return std::ranges::count_if(log.Lines(), [](const std::string& line) {
            return line.find("notifications were not written") != std::string::npos;
        });
    };

    disk.fullAfter = 0;
    for (int i = 0; i < 3; ++i) {
        center.Send(reminder, "reminders");
    }
    EXPECT_EQ(failures(), 1);

    disk.fullAfter.reset();
    center.Send(reminder, "reminders");
    EXPECT_TRUE(disk.Exists(folder.Path() / "notifications.json"));
    EXPECT_EQ(failures(), 1);

    disk.fullAfter = disk.Steps();
    center.Send(reminder, "reminders");
    center.Send(reminder, "reminders");
    EXPECT_EQ(failures(), 2);
}

} // namespace
} // namespace Orvane::Testing
