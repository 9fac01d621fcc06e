#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "tests/support/faulty_disk.h"
#include "tests/support/framework_fixture.h"

namespace Orvane {
namespace {

namespace fs = std::filesystem;

struct Counter : IStorageItem {
    bool IsEncrypt() const override { return false; }
    std::string_view ModelName() const override { return file; }
    bool IsChanged() const override { return isChanged; }
    std::uint64_t ChangeCount() const override { return changes; }
    bool IsInvalid() const override { return false; }
    void SetAsSaved() override { isChanged = false; }
    void Initialization() override { count = 0; }
    void Fields(Archive& archive) override { archive("_count", count); }

    void Set(int value) {
        count = value;
        isChanged = true;
        ++changes;
    }

    std::string file;
    bool isChanged = false;
    std::uint64_t changes = 0;
    int count = 0;
};

class StaleListTest : public Testing::FrameworkFixture {
protected:
    void SetUp() override {
        setup.host.files = &disk;
        Start();
    }

    Counter& Load(const std::string& file) {
        Counter* counter = nullptr;
        Get<IStorage>().LoadingModelAsync<Counter>(
            file, false, Action<Counter&>::Unowned([&](Counter& model) { counter = &model; }));
        Await(Get<IStorage>().WaitForLoading());
        counter->file = file;
        return *counter;
    }

    void Save(int count) {
        Load("Kept.bin").Set(count);
        Get<IStorageOperation>().ForceSave();
    }

    std::string Read(const std::string& file) const { return DiskFileSystem().Read(StorageDir() / file).value(); }

    const Log::Capture log;
    Testing::FaultyDisk disk;
};

/// A list older than its files makes the start take them one by one. The pass after that must first put a list on the
/// disk that holds, or a file that it writes for the first time, killed with its journal then lost, is taken as part
/// of a save by the next start, just as it was by the stale list's: a reward paid twice.
TEST_F(StaleListTest, AFileThatThePassAfterItWroteFirstIsNoPartOfTheSaveOnceItsJournalIsLost) {
    Save(1);
    Save(2);
    const std::string staleList = Read("SaveList.bin");
    Save(3);
    Save(4);
    Stop();
    // As a build without the list leaves it: the files and their copies are newer than anything the list names.
    DiskFileSystem().Replace(StorageDir() / "SaveList.bin", staleList);
    Start();
    ASSERT_EQ(Load("Kept.bin").count, 4);

    Load("New.bin").Set(7);
    // The periodic save, one file a call, as the game's frames make it.
    IStorageOperation& saving = Get<IStorageOperation>();
    saving.StorageUpdate(16.0f);
    for (int calls = 0; !fs::exists(StorageDir() / "New.bin"); ++calls) {
        ASSERT_LT(calls, 20) << "New.bin was never written";
        saving.StorageUpdate(0.01f);
    }
    // Killed right after: the list is not written, and then the journal is lost.
    disk.killedAfter = disk.Steps();
    Stop();
    disk.killedAfter.reset();
    fs::remove(StorageDir() / "Journal.bin");

    Start();
    EXPECT_EQ(Load("Kept.bin").count, 4);
    EXPECT_EQ(Load("New.bin").count, 0);
}

} // namespace
} // namespace Orvane
