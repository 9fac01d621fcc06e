/*
 * Checks the local analytics log on disk: the exact text of a record, the limit on the space it
 * takes and what happens when it cannot be opened. Each test works in its own temporary folder,
 * and a fixed clock makes the time stamp predictable.
 */
#include "platform/local/analytics/event_file.h"

#include <gtest/gtest.h>

#include "engine/base/file_system.h"
#include "engine/base/log.h"
#include "tests/support/paths.h"

namespace Orvane::Testing {
namespace {

const VirtualClock CLOCK(*DateTime::FromCalendar(2027, 1, 4));

TEST(EventFileTest, AnEventIsOneLineWithTypedValues) {
    const TempDir folder;
    // The line break and the quotes have to be escaped, or the record would spread over two lines.
    const EventParameter parameters[] = {{"count", std::int64_t{7}}, {"value", 2.5}, {"name", "a\n\"b\""}};
    EventFile(CLOCK, folder.Path() / "events.jsonl").Append({{"event", "sale"}}, parameters);
    EXPECT_EQ(DiskFileSystem().Read(folder.Path() / "events.jsonl"),
              R"({"time":"2027-01-04T00:00:00Z","event":"sale","parameters":{"count":7,"value":2.5,"name":"a\n\"b\""}})"
              "\n");
}

TEST(EventFileTest, TheFilesStayWithinTheirCap) {
    const TempDir folder;
    EventFile file(CLOCK, folder.Path() / "events.jsonl");
    // Fifty events of a tenth of the limit each come to about five times MAX_BYTES, so old content
    // has to be dropped on the way.
    for (int i = 0; i < 50; ++i) {
        file.Append({{"event", std::string(EventFile::MAX_BYTES / 10, 'x')}});
    }
    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        total += entry.file_size();
    }
    EXPECT_LE(total, 2 * EventFile::MAX_BYTES);
}

TEST(EventFileTest, AFileThatCannotBeOpenedCostsOneWarning) {
    const TempDir folder;
    // A plain file takes the name the folder would need, so opening the path below it fails.
    folder.Write("analytics", "not a folder");
    const Log::Capture log;
    EventFile(CLOCK, folder.Path() / "analytics/events.jsonl").Append({{"event", "sale"}});
    EXPECT_EQ(log.Lines().size(), 1U);
}

} // namespace
} // namespace Orvane::Testing
