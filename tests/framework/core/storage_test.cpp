#include <cstdlib>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/base/stable_hash.h"
#include "framework/core/storage/hashed_record.h"
#include "framework/core/storage/int_data.h"
#include "tests/support/faulty_disk.h"
#include "tests/support/framework_fixture.h"

namespace Orvane {
namespace {

namespace fs = std::filesystem;
using ::testing::MatchesRegex;

const std::string TEXT = R"({"_coins":7,"_name":"Zoé 🍩"})";

struct Wallet : IStorageItem {
    bool IsEncrypt() const override { return isEncrypt; }
    std::string_view ModelName() const override { return file; }
    bool IsChanged() const override { return isChanged; }
    std::uint64_t ChangeCount() const override { return changes; }
    bool IsInvalid() const override { return !name; }
    void SetAsSaved() override { isChanged = false; }
    void Initialization() override { name = "new"; }
    void Fields(Archive& archive) override {
        ++fieldVisits;
        archive("_coins", coins)("_name", name);
    }

    void Set(int newCoins) {
        coins = newCoins;
        isChanged = true;
        ++changes;
    }

    std::string file;
    bool isEncrypt = false;
    bool isChanged = false;
    std::uint64_t changes = 0;
    /// Once for every encoding or decoding.
    int fieldVisits = 0;
    int coins = 0;
    std::optional<std::string> name;
};

using Testing::FaultyDisk;
using EStep = FaultyDisk::EStep;

std::string Hex(std::string_view bytes) {
    std::string hex;
    for (const unsigned char byte : bytes) {
        hex += fmt::format("{:02x}", byte);
    }
    return hex;
}

class StorageTest : public Testing::FrameworkFixture {
protected:
    void SetUp() override {
        setup.host.files = &disk;
        Start();
    }

    Wallet& Load(const std::string& file, bool isEncrypt = false) {
        Wallet* wallet = nullptr;
        Storage().LoadingModelAsync<Wallet>(file, isEncrypt,
                                            Action<Wallet&>::Unowned([&](Wallet& model) { wallet = &model; }));
        Await(Storage().WaitForLoading());
        wallet->file = file;
        wallet->isEncrypt = isEncrypt;
        return *wallet;
    }

    /// The bytes of a file that holds TEXT.
    std::string SaveSample(const std::string& file, bool isEncrypt) {
        Wallet& wallet = Load(file, isEncrypt);
        wallet.name = "Zoé 🍩";
        wallet.Set(7);
        Operation().ForceSave();
        return Read(file);
    }

    std::string OpenSsl(const std::string& command, std::string_view input) {
        Write("in", input);
        const std::string line = fmt::format("cd '{}' && ({}) < in > out", StorageDir().string(), command);
        EXPECT_EQ(std::system(line.c_str()), 0) << line;
        return Read("out");
    }

    void CollectErrors() {
        Operation().LogErrorListener().Add(
            Action<std::string_view>::Unowned([this](std::string_view) { ++errorCount; }));
    }

    IStorage& Storage() { return Get<IStorage>(); }
    IStorageOperation& Operation() { return Get<IStorageOperation>(); }
    std::string Read(const std::string& file) { return disk.Read(StorageDir() / file).value_or("<missing>"); }
    void Write(const std::string& file, std::string_view bytes) { DataDir().Write("0_Storage/" + file, bytes); }

    Log::Capture log;
    FaultyDisk disk;
    int errorCount = 0;
};

TEST_F(StorageTest, HashedFilesAgreeWithTheOpenSslCommandBothWays) {
    const std::string digest = OpenSsl(
        fmt::format("iconv -f UTF-8 -t UTF-16LE | openssl dgst -sha256 -hmac {} -binary", Testing::TestHost::KEY),
        TEXT);
    // 29 UTF-16 units (the doughnut counts twice) in 32 bytes.
    const std::string expected = std::string("\x20\0\0\0", 4) + digest + std::string("\x1d\0\0\0\x20", 5) + TEXT;
    EXPECT_EQ(Hex(SaveSample("Ours.bin", false)), Hex(expected));

    Write("Theirs.bin", expected + "left over from a longer record");
    EXPECT_EQ(ToJson(Load("Theirs.bin")), TEXT);
}

TEST_F(StorageTest, EncryptedFilesAgreeWithTheOpenSslCommandBothWays) {
    const std::string cipher = fmt::format("openssl enc -aes-192-cbc -K {} -iv {}", Hex(Testing::TestHost::KEY),
                                           Hex(Testing::TestHost::VECTOR));
    EXPECT_EQ(OpenSsl(cipher + " -d", SaveSample("Ours.bin", true)), TEXT);

    Write("Theirs.bin", OpenSsl(cipher, TEXT));
    EXPECT_EQ(ToJson(Load("Theirs.bin", true)), TEXT);
}

TEST(HashedRecord, TheLengthPrefixGrowsAt128Bytes) {
    for (const auto& [length, prefix] : {std::pair{127u, 1u}, {128u, 2u}, {16384u, 3u}}) {
        const std::string text(length, 'x');
        const std::string bytes = HashedRecord{"d", text}.Encode();
        EXPECT_EQ(bytes.size(), 9 + prefix + length);
        EXPECT_EQ(HashedRecord::Decode(bytes)->text, text);
    }
}

TEST_F(StorageTest, ADamagedFileGivesTheDefaultAndIsKept) {
    const std::string hashed = SaveSample("Hashed.bin", false);
    const std::string encrypted = SaveSample("Encrypted.bin", true);
    const auto with = [](std::string bytes, std::size_t at, std::string_view patch) {
        return bytes.replace(at, patch.size(), patch);
    };

    std::vector<std::pair<std::string, bool>> cases{
        {with(hashed, 0, "\xff\xff\xff\x7f"), false},      {with(hashed, 0, "\xff\xff\xff\xff"), false},
        {with(hashed, 0, std::string(4, '\0')), false},    {with(hashed, 40, "\xff\xff\xff\xff\x07"), false},
        {with(hashed, 40, std::string(6, '\xff')), false}, {with(encrypted, 0, "other device"), true},
    };
    for (std::size_t i = 0; i < hashed.size(); ++i) {
        cases.emplace_back(hashed.substr(0, i), false);
        const bool isIgnoredTextLength = i >= 36 && i < 40;
        if (!isIgnoredTextLength) {
            cases.emplace_back(with(hashed, i, std::string(1, static_cast<char>(hashed[i] ^ 1 << i % 8))), false);
        }
    }
    for (std::size_t i = 0; i < encrypted.size(); ++i) {
        cases.emplace_back(encrypted.substr(0, i), true);
    }

    for (int number = 0; const auto& [bytes, isEncrypt] : cases) {
        const std::string file = fmt::format("Case{}.bin", number++);
        Write(file, bytes);
        EXPECT_EQ(ToJson(Load(file, isEncrypt)), R"({"_coins":0,"_name":"new"})") << Hex(bytes);
        EXPECT_EQ(Read(file + ".damaged"), bytes);
        EXPECT_TRUE(log.Contains(file + ".damaged"));
    }
}

TEST_F(StorageTest, ADamagedFileIsNeverOverwritten) {
    Write("A.bin.damaged", "first casualty");
    Write("A.bin", "second casualty");
    disk.victim = ".damaged";
    disk.failing = EStep::Rename;
    Load("A.bin").Set(1);
    Operation().ForceSave();
    EXPECT_EQ(Read("A.bin"), "second casualty");

    disk.failing = EStep::None;
    Restart();
    EXPECT_EQ(Load("A.bin").coins, 1);
    EXPECT_EQ(Read("A.bin.damaged"), "first casualty");
    EXPECT_EQ(Read("A.bin.damaged.2"), "second casualty");
}

TEST_F(StorageTest, AFailureAtAnyStepLeavesTheOldFilesAndIsRetried) {
    Wallet& plain = Load("Plain.bin");
    Wallet& secret = Load("Secret.bin", true);
    CollectErrors();
    const auto change = [&](int value) {
        plain.Set(value);
        secret.Set(value);
        Storage().SetValue("key", value);
    };
    const auto readAll = [&] { return std::vector{Read("Plain.bin"), Read("Secret.bin"), Read("DatabaseFile.bin")}; };
    change(0);
    Operation().ForceSave();

    for (const EStep step : {EStep::Open, EStep::Write, EStep::ShortWrite, EStep::Sync, EStep::Rename}) {
        const std::vector<std::string> old = readAll();
        change(static_cast<int>(step));
        errorCount = 0;
        disk.failing = step;
        Operation().ForceSave();
        EXPECT_EQ(readAll(), old);
        // The journal, which commits the pass, is refused first, and nothing is written without it.
        EXPECT_EQ(errorCount, 1);

        disk.failing = EStep::None;
        Operation().ForceSave();
        for (std::size_t i = 0; i < old.size(); ++i) {
            EXPECT_NE(readAll()[i], old[i]);
        }
    }
    Restart();
    EXPECT_EQ(Load("Secret.bin", true).coins, static_cast<int>(EStep::Rename));
    EXPECT_EQ(Storage().GetValue("key", 0), static_cast<int>(EStep::Rename));
}

TEST_F(StorageTest, ThePeriodicSaveWritesOneModelAFrameAndPassesAFailingOne) {
    const std::vector<Wallet*> wallets{&Load("A.bin"), &Load("B.bin"), &Load("C.bin")};
    const auto marksAfter = [&](float deltaTime) {
        Operation().StorageUpdate(deltaTime);
        std::string marks;
        for (const Wallet* wallet : wallets) {
            marks += wallet->isChanged ? '*' : '-';
        }
        return marks;
    };
    for (Wallet* wallet : wallets) {
        wallet->Set(1);
    }
    disk.victim = "A.bin";
    disk.failing = EStep::Open;

    EXPECT_EQ(marksAfter(15.0f), "***");
    EXPECT_EQ(marksAfter(0.01f), "*-*");
    EXPECT_EQ(marksAfter(0.01f), "*--");
    EXPECT_EQ(marksAfter(0.01f), "*--");
    disk.failing = EStep::None;
    EXPECT_EQ(marksAfter(15.0f), "*--");
    EXPECT_EQ(marksAfter(0.01f), "---");
}

TEST_F(StorageTest, APassEncodesEachModelOnceAndLeavesALaterChangeForTheNext) {
    const std::vector<Wallet*> wallets{&Load("A.bin"), &Load("B.bin", true), &Load("C.bin")};
    const auto visits = [&] {
        std::vector<int> counts;
        for (const Wallet* wallet : wallets) {
            counts.push_back(wallet->fieldVisits);
        }
        return counts;
    };
    for (Wallet* wallet : wallets) {
        wallet->Set(1);
        wallet->fieldVisits = 0;
    }
    Operation().StorageUpdate(15.1f);
    wallets[0]->Set(2);
    wallets[2]->Set(2);
    for (int frame = 0; frame < 5; ++frame) {
        Operation().StorageUpdate(0.01f);
    }
    EXPECT_EQ(visits(), std::vector({1, 1, 1}));
    EXPECT_TRUE(wallets[0]->isChanged);
    EXPECT_FALSE(wallets[1]->isChanged);
    EXPECT_TRUE(wallets[2]->isChanged);

    Operation().StorageUpdate(15.1f);
    for (int frame = 0; frame < 5; ++frame) {
        Operation().StorageUpdate(0.01f);
    }
    EXPECT_EQ(visits(), std::vector({2, 1, 2}));
    Restart();
    EXPECT_EQ(Load("A.bin").coins, 2);
    EXPECT_EQ(Load("B.bin", true).coins, 1);
    EXPECT_EQ(Load("C.bin").coins, 2);
}

TEST_F(StorageTest, TheNextStartCompletesASaveThatLeftAFileBehind) {
    Wallet& first = Load("A.bin");
    Wallet& second = Load("B.bin", true);
    first.Set(1);
    second.Set(2);
    disk.victim = "B.bin";
    disk.failing = EStep::Rename;
    Operation().ForceSave();
    first.Set(3);
    Stop();
    const std::string journal = Read("Journal.bin");

    disk.failing = EStep::None;
    Start();
    EXPECT_EQ(Load("A.bin").coins, 3);
    EXPECT_EQ(Load("B.bin", true).coins, 2);
    EXPECT_FALSE(fs::exists(StorageDir() / "Journal.bin"));

    // A second damaged journal is kept beside the first.
    for (const char* kept : {"Journal.bin.damaged", "Journal.bin.damaged.2"}) {
        Stop();
        Write("Journal.bin", journal.substr(0, journal.size() - 1));
        const Log::Capture log;
        Start();
        EXPECT_TRUE(log.Contains(kept));
        EXPECT_EQ(Read(kept), journal.substr(0, journal.size() - 1));
        EXPECT_EQ(Load("B.bin", true).coins, 2);
    }
}

TEST_F(StorageTest, AFileOfTheLastSaveThatIsLostTakesThatWholeSaveBack) {
    const auto flip = [](std::string bytes) {
        bytes[bytes.size() / 3] ^= 4;
        return bytes;
    };
    const auto halve = [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); };
    struct Case {
        std::vector<std::string> damaged;
        std::function<std::string(std::string)> damage;
    };
    const std::vector<Case> cases{
        {{"Plain.bin"}, flip},
        {{"Secret.bin"}, flip},
        {{"DatabaseFile.bin"}, flip},
        {{"Plain.bin"}, halve},
        {{"Secret.bin"}, nullptr},
        {{"DatabaseFile.bin"}, nullptr},
        {{"Plain.bin", "Plain.bin.previous"}, flip},
    };
    for (const Case& test : cases) {
        const std::string clue = fmt::format("{} {}", test.damaged.front(), test.damaged.size());
        Stop();
        fs::remove_all(StorageDir());
        Start();
        Wallet& plain = Load("Plain.bin");
        Wallet& secret = Load("Secret.bin", true);
        Wallet& rare = Load("Rare.bin");
        for (int save = 1; save <= 3; ++save) {
            plain.Set(save);
            secret.Set(save);
            rare.Set(save == 1 ? 5 : rare.coins);
            Storage().SetValue("paid", save);
            Operation().ForceSave();
        }
        Stop();
        // What a save left unchanged has its previous copy brought up to date.
        EXPECT_EQ(Read("Rare.bin.previous"), Read("Rare.bin")) << clue;

        for (const std::string& file : test.damaged) {
            if (test.damage) {
                Write(file, test.damage(Read(file)));
            } else {
                fs::remove(StorageDir() / file);
            }
        }
        const std::string damagedBytes = Read(test.damaged.front());
        const Log::Capture lines;
        Start();
        const bool isBothLost = test.damaged.size() == 2;
        EXPECT_EQ(Load("Plain.bin").coins, isBothLost ? 0 : 2) << clue;
        EXPECT_EQ(Load("Secret.bin", true).coins, 2) << clue;
        EXPECT_EQ(Load("Rare.bin").coins, 5) << clue;
        EXPECT_EQ(Storage().GetValue("paid", 0), 2) << clue;
        EXPECT_TRUE(lines.Contains("goes back to the save before")) << clue;
        if (test.damage) {
            EXPECT_EQ(Read(test.damaged.front() + ".damaged"), damagedBytes) << clue;
        }
    }
}

TEST_F(StorageTest, AStrayFileInTheSaveFolderCostsNoSave) {
    Wallet& plain = Load("Plain.bin");
    for (int save = 1; save <= 2; ++save) {
        plain.Set(save);
        Operation().ForceSave();
    }
    Stop();
    Write("notes.txt", "not a save");
    const Log::Capture lines;
    Start();
    EXPECT_EQ(Load("Plain.bin").coins, 2);
    EXPECT_FALSE(lines.Contains("goes back to the save before"));
    EXPECT_EQ(Read("notes.txt"), "not a save");
}

TEST_F(StorageTest, AModelThatOnlyItsLoadFindsLostComesFromItsPreviousCopy) {
    const std::string good = SaveSample("Sample.bin", false);
    for (const std::string file : {"Damaged.bin", "Missing.bin"}) {
        Write(file + ".previous", good);
        if (file == "Damaged.bin") {
            Write(file, good.substr(0, 10));
        }
        const Log::Capture lines;
        EXPECT_EQ(Load(file).coins, 7) << file;
        EXPECT_TRUE(lines.Contains(file + " comes from its previous copy")) << file;
    }
    EXPECT_EQ(Read("Damaged.bin.damaged"), good.substr(0, 10));
}

TEST_F(StorageTest, AJournalThatNamesAnythingButAPlainFileIsSetAside) {
    Load("A.bin").Set(1);
    Operation().ForceSave();
    const std::string saved = Read("A.bin");
    for (const std::string name : {"", ".", "..", "../A.bin", "sub/A.bin", "/tmp/A.bin", "Journal.bin", "<folder>"}) {
        Stop();
        fs::remove_all(StorageDir() / "Journal.bin");
        if (name == "<folder>") {
            fs::create_directories(StorageDir() / "Journal.bin" / "inside");
        } else {
            const std::string body = fmt::format("A.bin\n5\nfirst{}\n4\nlast", name);
            Write("Journal.bin", fmt::format("{:016x}\n{}", StableHash(body), body));
        }
        const Log::Capture lines;
        EXPECT_NO_THROW(Start()) << name;
        EXPECT_TRUE(lines.Contains("Journal.bin.damaged")) << name;
        EXPECT_FALSE(fs::exists(StorageDir() / "Journal.bin")) << name;
        EXPECT_EQ(Read("A.bin"), saved) << name;
        fs::remove_all(StorageDir() / "Journal.bin.damaged");
    }

    // A folder where the journal of an older build, which kept no list, has a file to write is set aside too.
    Stop();
    fs::remove(StorageDir() / "SaveList.bin");
    fs::create_directories(StorageDir() / "B.bin" / "inside");
    const std::string body = fmt::format("A.bin\n{}\n{}B.bin\n{}\n{}", saved.size(), saved, saved.size(), saved);
    Write("Journal.bin", fmt::format("{:016x}\n{}", StableHash(body), body));
    EXPECT_NO_THROW(Start());
    EXPECT_EQ(Read("B.bin"), saved);
    EXPECT_TRUE(fs::is_directory(StorageDir() / "B.bin.damaged"));
}

TEST_F(StorageTest, AllWhoAskShareOneModelThatArrivesLater) {
    std::vector<Wallet*> received;
    const auto collect = Action<Wallet&>::Unowned([&](Wallet& model) { received.push_back(&model); });
    Storage().LoadingModelAsync("A.bin", false, collect);
    Storage().LoadingModelAsync("A.bin", false, collect);
    EXPECT_TRUE(received.empty());
    StepFrame();
    Storage().LoadingModelAsync("A.bin", false, collect);
    EXPECT_EQ(received, std::vector(3, received.at(0)));
    EXPECT_THROW(Storage().LoadingModelAsync<Wallet>("B.bin", false, nullptr), std::invalid_argument);

    Operation().ForceSave();
    EXPECT_TRUE(fs::is_empty(StorageDir()));
}

TEST_F(StorageTest, SingleValuesKeepTheirOrderAndSurviveOddFiles) {
    Stop();
    Write("DatabaseFile.bin",
          "orphan\n1\n@DataType!\r\nSystem.Single\r\ncomma\r\n1,5\r\nbad\nx\n@DataType!\nSystem.Date\nskipped\n3\n"
          "@DataType!\nSystem.Int32\nz\n2\n\n9\nletter\n4a\n@DataType!\nSystem.Boolean\nflag\ntRUE\nodd");
    Start();
    EXPECT_EQ(Storage().GetValue("comma", 0.0f), 1.5f);
    EXPECT_EQ(Storage().GetValue("a", -3), -3);
    Storage().SetValue<std::string>("z", "text");
    Stop();
    EXPECT_THAT(Read("DatabaseFile.bin"),
                MatchesRegex("@DataType!\nSystem.String\nz\ntext\n@DataType!\nSystem.Int32\nz\n2\na\n-3\n"
                             "@DataType!\nSystem.Single\ncomma\n1\\.5\n@DataType!\nSystem.Boolean\nflag\nTrue\n"
                             "@DataType!\nChecksum [0-9a-f]{16}\n"));
}

TEST_F(StorageTest, SingleValuesReadBackExactlyWhatWasWritten) {
    const std::vector<std::string> texts{"plain", "one\r", "two\r\r", "\r", "", "in\rside", " spaced "};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        Storage().SetValue(texts[i] + "key", texts[i]);
    }
    for (int save = 0; save < 3; ++save) {
        Restart();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(Storage().GetValue<std::string>(texts[i] + "key", "<missing>"), texts[i]) << save;
        }
        Storage().SetValue("round", save);
    }
    // Ordinary lines are as they always were, for any reader of the format.
    EXPECT_THAT(Read("DatabaseFile.bin"), ::testing::HasSubstr("\nplainkey\nplain\n"));
}

TEST_F(StorageTest, SingleValuesBeyondRecognitionAreKeptToo) {
    const std::string noise(64, '\xff');
    Stop();
    Write("DatabaseFile.bin", noise);
    Start();
    EXPECT_FALSE(Storage().GetValue("flag", false));
    Stop();
    EXPECT_EQ(Read("DatabaseFile.bin.damaged"), noise);
}

TEST(IntData, HidesItsValueButGivesItBack) {
    for (const std::uint32_t value : {0u, 25u, (1u << 28) - 1}) {
        IntData counter;
        counter.SetDataValue(value);
        EXPECT_NE(ToJson(counter), fmt::format(R"({{"data":{}}})", value));
        IntData loaded;
        FromJson(ToJson(counter), loaded);
        EXPECT_EQ(loaded.DataValue(), value);
    }
}

} // namespace
} // namespace Orvane
