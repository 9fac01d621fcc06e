/*
 * Exercises the disk file system in a temporary folder and checks what is left there after writes,
 * failures and repeated faults. A replace goes through a temporary name, the target's with `.tmp`
 * added. What is in the way there is dropped if it looks like a write cut short, and is otherwise
 * moved to a `.damaged` name and logged. A faulty disk is used where a step has to fail, and a
 * folder beside the saves shows whether a link was followed.
 */
#include "engine/base/file_system.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "tests/support/faulty_disk.h"
#include "tests/support/paths.h"

namespace Orvane {
namespace {

namespace fs = std::filesystem;
using Testing::FaultyDisk;
using Testing::TempDir;

// Sorted, because a folder is listed in no fixed order and the tests compare whole lists.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names = DiskFileSystem().List(folder);
    std::ranges::sort(names);
    return names;
}

/// A folder of saves, and beside it what no write of the game may touch.
class FileSystemTest : public ::testing::Test {
protected:
    FileSystemTest() {
        fs::create_directories(Folder());
        fs::create_directories(Outside() / "folder");
        disk.Replace(Outside() / "file", "outside");
    }

    fs::path Folder() const { return _root.Path() / "saves"; }
    fs::path Outside() const { return _root.Path() / "outside"; }

    // A write through a link would change the file's text or add a name to one of the two folders.
    void ExpectOutsideUntouched(const std::string& clue) const {
        EXPECT_EQ(DiskFileSystem().Read(Outside() / "file"), "outside") << clue;
        EXPECT_THAT(Names(Outside()), ::testing::ElementsAre("file", "folder")) << clue;
        EXPECT_TRUE(Names(Outside() / "folder").empty()) << clue;
    }

    DiskFileSystem disk;

private:
    TempDir _root;
};

struct Obstacle {
    std::string name;
    std::function<void(const fs::path& at, const fs::path& outside)> lay;
    /// What a write cut short leaves, which is no evidence of anything.
    bool isLeftover = false;
};

TEST_F(FileSystemTest, AReplaceGoesOnPastWhateverIsAtItsTemporaryNameAndWritesNothingThroughIt) {
    const std::vector<Obstacle> obstacles = {
        {"a file", [](const fs::path& at, const fs::path&) { DiskFileSystem().Replace(at, "half a write"); }, true},
        // No write leaves these, so whoever put them there is told.
        {"a file linked to one outside",
         [](const fs::path& at, const fs::path& outside) { fs::create_hard_link(outside / "file", at); }},
        {"a file that nobody may read or write",
         [](const fs::path& at, const fs::path&) {
             // The permissions go last, since the content has to be written first. Moving the file
             // takes rights on its folder, not on the file.
             DiskFileSystem().Replace(at, "locked");
             fs::permissions(at, fs::perms::none);
         }},
        {"an empty folder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }},
        {"a folder with files", [](const fs::path& at, const fs::path&) { fs::create_directories(at / "inside"); }},
        {"a link to a file outside",
         [](const fs::path& at, const fs::path& outside) { fs::create_symlink(outside / "file", at); }},
        {"a dangling link",
         [](const fs::path& at, const fs::path& outside) { fs::create_symlink(outside / "nothing", at); }},
        {"a link to a folder outside",
         [](const fs::path& at, const fs::path& outside) { fs::create_directory_symlink(outside / "folder", at); }},
    };
    for (const Obstacle& obstacle : obstacles) {
        const fs::path path = Folder() / (obstacle.name + ".bin");
        // Has to be spelled as `Replace` spells it, or the obstacle is never met.
        const fs::path temporary = path.string() + ".tmp";
        obstacle.lay(temporary, Outside());
        // Taken without following links, so that a link, even a dangling one, is later compared as
        // a link.
        const fs::file_type type = fs::symlink_status(temporary).type();
        const Log::Capture log;
        disk.Replace(path, "new");
        // The second write finds the name free, which is why two writes give one log line at most.
        disk.Replace(path, "newer");
        EXPECT_EQ(disk.Read(path), "newer") << obstacle.name;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << obstacle.name;
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporary))) << obstacle.name;
        ExpectOutsideUntouched(obstacle.name);
        const fs::path kept = temporary.string() + ".damaged";
        if (obstacle.isLeftover) {
            EXPECT_FALSE(fs::exists(fs::symlink_status(kept))) << obstacle.name;
            EXPECT_TRUE(log.Lines().empty()) << obstacle.name;
        } else {
            EXPECT_EQ(fs::symlink_status(kept).type(), type) << obstacle.name << " is not kept as it was";
            EXPECT_EQ(log.Lines().size(), 1) << obstacle.name << ": not logged once";
        }
    }
}

TEST_F(FileSystemTest, WhatAKillLeftAtATemporaryNameGivesWayToTheNextWrite) {
    const fs::path path = Folder() / "Model.bin";
    for (int steps = 0; steps < 4; ++steps) {
        FaultyDisk killed;
        killed.killedAfter = steps;
        EXPECT_ANY_THROW(killed.Replace(path, "cut short")) << "killed after " << steps;
        const Log::Capture log;
        disk.Replace(path, "whole");
        EXPECT_EQ(disk.Read(path), "whole");
        // Neither a `.tmp` nor a `.damaged` name may remain, whichever step the kill came after.
        EXPECT_THAT(Names(Folder()), ::testing::ElementsAre("Model.bin")) << "killed after " << steps;
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST_F(FileSystemTest, WhatCannotBeSetAsideStaysInTheWayAndTheWriteFailsUntilItCan) {
    const fs::path path = Folder() / "Model.bin";
    disk.Replace(path, "old");
    const fs::path temporary = path.string() + ".tmp";
    fs::create_directories(temporary / "inside");
    FaultyDisk refusing;
    refusing.failing = FaultyDisk::EStep::Rename;
    // Only the move to the aside name is refused, so the write has to fail with the old content
    // still in place.
    refusing.victim = ".tmp.damaged";
    EXPECT_ANY_THROW(refusing.Replace(path, "new"));
    EXPECT_EQ(disk.Read(path), "old");
    EXPECT_TRUE(fs::exists(temporary / "inside"));

    // Full: no byte is written, whether the folder could be moved or not.
    FaultyDisk full;
    full.fullAfter = 0;
    EXPECT_ANY_THROW(full.Replace(path, "new"));
    EXPECT_EQ(disk.Read(path), "old");

    disk.Replace(path, "new");
    EXPECT_EQ(disk.Read(path), "new");
    // A single aside name shows that the folder was moved once, by this write or by the failed one
    // before it.
    EXPECT_THAT(Names(Folder()), ::testing::ElementsAre("Model.bin", "Model.bin.tmp.damaged"));
    EXPECT_TRUE(fs::exists(Folder() / "Model.bin.tmp.damaged" / "inside"));
}

TEST_F(FileSystemTest, SettingAsideKeepsTheNewestFewOfThatPathAndNothingElseGoes) {
    // Near misses of X.bin's own aside names, which are `X.bin.damaged` and then numbers from 2.
    // Among them are a 1, a leading zero, a ten-digit number, and names that belong to other paths
    // such as `X.bin.previous`.
    const std::vector<std::string> others = {
        "X.bin.previous.damaged", "X.bin.previous.damaged.7", "AX.bin.damaged",        "X.bin.damaged.1",
        "X.bin.damaged.02",       "X.bin.damaged.x",          "X.bin.damaged.damaged", "X.binX.damaged",
        "X.bin.damaged.2.tmp",    "X.bin.damaged.1234567890", "X.bin.damaged.-3",      "Y.bin.damaged.9",
    };
    for (const std::string& name : others) {
        // The content is the file's own name, so a later read shows that it was neither removed
        // nor overwritten.
        disk.Replace(Folder() / name, name);
    }
    // Numbered on from the newest: a gap is not filled, so the oldest is always the lowest.
    // The oldest is a link, which goes without what it points to.
    fs::create_directory_symlink(Outside(), Folder() / "X.bin.damaged");
    fs::create_directories(Folder() / "X.bin.damaged.3" / "inside");
    disk.Replace(Folder() / "X.bin.damaged.4", "fourth");
    const fs::path path = Folder() / "X.bin";
    // The newest is 4, so the next is 5, although 2 is free.
    EXPECT_EQ(disk.AsidePath(path), Folder() / "X.bin.damaged.5");

    std::vector<std::string> kept;
    // Setting aside moves the file away, so each pass writes it anew. With the three laid out
    // before, that makes seven in all, of which the newest three stay: 6, 7 and 8.
    for (int fault = 5; fault <= 8; ++fault) {
        disk.Replace(path, "fault " + std::to_string(fault));
        kept.push_back(disk.KeepAside(path).filename().string());
    }
    EXPECT_THAT(kept,
                ::testing::ElementsAre("X.bin.damaged.5", "X.bin.damaged.6", "X.bin.damaged.7", "X.bin.damaged.8"));
    for (const std::string& name : others) {
        EXPECT_EQ(disk.Read(Folder() / name), name) << name << " is no evidence of X.bin, and must stay";
    }
    std::vector<std::string> left;
    for (const std::string& name : Names(Folder())) {
        if (std::ranges::find(others, name) == others.end()) {
            left.push_back(name);
        }
    }
    EXPECT_THAT(left, ::testing::ElementsAre("X.bin.damaged.6", "X.bin.damaged.7", "X.bin.damaged.8"));
    EXPECT_EQ(disk.Read(Folder() / "X.bin.damaged.8"), "fault 8");
    ExpectOutsideUntouched("the trimmed link");

    // A pile that an older build left goes a few at a time, the oldest first, so that no start pays for all of it.
    for (int number = 2; number <= 20; ++number) {
        disk.Replace(Folder() / ("Z.bin.damaged." + std::to_string(number)), "old");
    }
    disk.Replace(Folder() / "Z.bin", "new fault");
    // Number 21 makes twenty, and this one call removes four of them, 2 to 5. Sixteen stay, still
    // more than the three that X.bin was trimmed to.
    EXPECT_EQ(disk.KeepAside(Folder() / "Z.bin"), Folder() / "Z.bin.damaged.21");
    for (int number = 2; number <= 21; ++number) {
        EXPECT_EQ(fs::exists(Folder() / ("Z.bin.damaged." + std::to_string(number))), number > 5) << number;
    }
}

TEST_F(FileSystemTest, AFolderSyncFailsForAFolderThatIsNotThere) {
    // Must not throw, so that the failure of the next call is down to the missing folder.
    disk.SyncFolder(Folder());
    EXPECT_THROW(disk.SyncFolder(Folder() / "missing"), std::system_error);
}

} // namespace
} // namespace Orvane
