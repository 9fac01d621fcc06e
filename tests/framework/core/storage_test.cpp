/*
 * Drives the storage service of a running framework against a disk that can refuse, cut short or
 * stop after a counted step, and checks what the next start loads. The fixture numbers its saves:
 * one call changes three wallets and a single value to the same number, so one look at the four
 * tells which save came back and whether it is whole. Most scenarios follow one path: play saves,
 * stop, damage or replace files in the save folder, start again and compare. Stopping saves
 * whatever is still changed, so files are edited after a stop, and a test that wants nothing more
 * written kills the disk first. The remaining tests pin down the file formats, partly against the
 * OpenSSL command.
 */
#include <cstdlib>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/base/stable_hash.h"
#include "framework/core/storage/hashed_record.h"
#include "framework/core/storage/int_data.h"
#include "framework/core/storage/save_journal.h"
#include "framework/core/storage/storage_database.h"
#include "tests/support/faulty_disk.h"
#include "tests/support/framework_fixture.h"

namespace Orvane {
namespace {

namespace fs = std::filesystem;
using ::testing::MatchesRegex;

// The JSON of a wallet with 7 coins, and also the input that the OpenSSL tests encode by hand. The
// accented letter takes 2 bytes in UTF-8 and the doughnut 4, so the byte count (32) differs from
// the count of UTF-16 units (29) and a mix-up of the two shows.
const std::string TEXT = R"({"_coins":7,"_name":"Zoé 🍩"})";

// The model that most tests save. It is invalid until it has a name, which comes either from its
// file or from Initialization; a wallet without a usable file therefore reads as 0 coins and the
// name "new".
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

    // Marks the wallet for the next pass and raises the change count. SetAsSaved clears the mark
    // but leaves the count alone, so the count keeps rising over the wallet's life, and a change
    // made while a pass is under way can be told from the one that the pass encoded.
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

/// Reads its coins as a text, so that a wallet's file cannot load it, nor the other way round.
struct OddWallet : Wallet {
    void Fields(Archive& archive) override { archive("_coins", text)("_name", name); }
    std::string text = "many";
};

/// The initialisation vector of OtherDevice.
std::string otherVector = "another device..";

/// A key file as a game keeps one: read at the start, written once by the saves.
class KeyFile final : public ISaveKey {
public:
    // Whether the key is new is settled here, before anything can write the file, and stays as it
    // is after Keep. The check must use the member _file: the parameter has been moved from by
    // then, and _file is ready because it is declared before _isNew.
    KeyFile(IFileSystem& disk, std::filesystem::path file, std::string text)
        : _file(std::move(file)), _text(std::move(text)), _isNew(!disk.Exists(_file)) {}

    const std::filesystem::path& File() const override { return _file; }
    bool IsNew() const override { return _isNew; }
    void Keep(IFileSystem& disk) override {
        // The exchange marks the key as kept before the write, so a second call does nothing. A
        // key that was read from an existing file is not written at all.
        if (!std::exchange(_isKept, true) && _isNew) {
            try {
                disk.Replace(_file, _text);
            } catch (...) {
                // A refused write takes the mark back and passes the error on, so that the next
                // pass tries the key file again.
                _isKept = false;
                throw;
            }
        }
    }

private:
    std::filesystem::path _file;
    std::string _text;
    bool _isNew;
    bool _isKept = false;
};

/// Another device: the same key, another initialisation vector, made from a key file.
class OtherDevice final : public IStorageConfig {
public:
    using Dependencies = Needs<Engine&>;
    // The text for the key file is copied from otherVector here, while IV() reads otherVector at
    // each call. A test that wants another vector sets it before Start, so that both agree.
    explicit OtherDevice(Engine& engine)
        : _engine(engine), _key(engine.Files(), engine.DataFolder() / "device-id", otherVector + '\n') {}

    int SavingInterval() const override { return 15; }
    std::string Key() const override { return std::string(Testing::TestHost::KEY); }
    std::string IV() const override { return otherVector; }
    std::string PersistStorageName() const override { return "0"; }
    std::filesystem::path StorageDataPath() const override { return _engine.DataFolder(); }
    // The method is const but hands out a key that can be changed, which is why _key is mutable.
    ISaveKey* SaveKey() const override { return &_key; }

private:
    Engine& _engine;
    mutable KeyFile _key;
};

/// Asks for the encrypted wallets while the container loads, as a game's services do.
class SecretKeeper {
public:
    using Dependencies = Needs<IStorage&>;
    // The requests are made in the constructor, so an encrypted file that does not decrypt already
    // shows during Start. The callback does nothing, so these wallets have an empty file name
    // until a test's Load sets it.
    explicit SecretKeeper(IStorage& storage) {
        for (const std::string file : {"Secret.bin", "Other.bin"}) {
            storage.LoadingModelAsync<Wallet>(file, true, Action<Wallet&>::Unowned([](Wallet&) {}));
        }
    }
};

using Testing::FaultyDisk;
using EStep = FaultyDisk::EStep;

// Two lower-case digits a byte, the form in which the openssl command takes its key and vector.
// The unsigned char keeps bytes from 0x80 up from turning negative.
std::string Hex(std::string_view bytes) {
    std::string hex;
    for (const unsigned char byte : bytes) {
        hex += fmt::format("{:02x}", byte);
    }
    return hex;
}

// Runs the framework on a FaultyDisk and holds the helpers that play numbered saves, look at what
// was loaded, and take or put back the whole save folder. The tests arm the disk through its
// fields: a failing step with a victim file, or a step count after which it is full or killed.
class StorageTest : public Testing::FrameworkFixture {
protected:
    /// The save folder's files by name; a folder as "<folder>".
    using Folder = std::map<std::string, std::string>;
    /// The three wallets and the value, as a save leaves them.
    using Played = std::array<int, 4>;

    // The faulty disk has to be in place before Start, so that the framework works on it from its
    // first start.
    void SetUp() override {
        setup.host.files = &disk;
        Start();
    }

    // Takes effect at the next start: a test stops, sets isOtherDevice and starts again to get the
    // other configuration together with the service that asks for the encrypted wallets.
    void AddServices(ServiceCollection& services) override {
        if (isOtherDevice) {
            services.AddSingleton<IStorageConfig, OtherDevice>();
            services.AddSingleton<SecretKeeper>();
        }
    }

    /// Save n sets the plain and the secret wallet and the value to n, the rare wallet only before the third. Each
    /// wallet has a name of its own, so that no two files hold the same bytes.
    void Change(int save) {
        for (const auto& [file, isEncrypt] :
             {std::pair{"Plain.bin", false}, {"Secret.bin", true}, {"Rare.bin", false}}) {
            Wallet& wallet = Load(file, isEncrypt);
            // The name is a plain character pointer here, so one side must be a string_view for
            // the characters to be compared and not the addresses. From save 3 on the rare wallet
            // is loaded but not set.
            if (file != std::string_view("Rare.bin") || save < 3) {
                wallet.name = file;
                wallet.Set(save);
            }
        }
        Storage().SetValue("paid", save);
    }

    // What Look returns when save n is whole: Whole(1) is {1, 1, 1, 1}, Whole(3) is {3, 3, 2, 3},
    // because the rare wallet stops at save 2. A mix of two saves matches no such row.
    static Played Whole(int save) { return {save, save, std::min(save, 2), save}; }

    // Loads the wallets if need be and gives them in the order of Played. A wallet or value that
    // is lost shows as 0, which no numbered save uses.
    Played Look() {
        return {Load("Plain.bin").coins, Load("Secret.bin", true).coins, Load("Rare.bin").coins,
                Storage().GetValue("paid", 0)};
    }

    /// A new folder with saves 1 and 2, and save 3 changed but not saved.
    void PlayTwoSaves() {
        // Stop comes before the folder is removed because stopping saves what is still changed;
        // the other way round, the old game's files would land in the new folder. Save 3 is left
        // pending, so a following ForceSave or Stop is the pass that writes it.
        Stop();
        fs::remove_all(StorageDir());
        Start();
        for (int save = 1; save <= 3; ++save) {
            Change(save);
            if (save < 3) {
                Operation().ForceSave();
            }
        }
    }

    /// The steps that the forced save of save 3 takes on a sound disk.
    int StepsOfAPass() {
        // Plays the same saves as the kill and full-disk loops, so that step n here is step n
        // there. The two rename steps are counted from the start of the pass: with 100 steps
        // before it and the journal renamed at step 107, journalStep is 7, and a kill after 7
        // steps or more leaves the journal in place.
        PlayTwoSaves();
        const int before = disk.Steps();
        Operation().ForceSave();
        journalStep = disk.RenamedAt("Journal.bin").value() - before;
        rareCopyStep = disk.RenamedAt("Rare.bin.previous").value() - before;
        return disk.Steps() - before;
    }

    // Reads past the faulty disk, so that a snapshot neither counts as steps nor meets an armed
    // failure.
    Folder Snapshot() const {
        Folder folder;
        for (const auto& entry : fs::directory_iterator(StorageDir())) {
            folder[entry.path().filename().string()] =
                entry.is_directory() ? "<folder>" : DiskFileSystem().Read(entry.path()).value();
        }
        return folder;
    }

    // Makes the folder hold exactly these files, also dropping any that the snapshot lacks. It
    // takes snapshots of plain files, as the mark of a folder would be written as a file's text.
    // The framework must be stopped, or its next save would write over the result.
    void Put(const Folder& folder) {
        fs::remove_all(StorageDir());
        fs::create_directories(StorageDir());
        for (const auto& [name, bytes] : folder) {
            Write(name, bytes);
        }
    }

    // Waits for the load, so the callback may capture a local by reference. The wallet's own file
    // name and encryption flag are set afterwards, because the model reports them through
    // ModelName and IsEncrypt and does not get them from the load. After a restart the tests load
    // again and do not reuse the reference.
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
        // Returns the raw bytes as they lie on the disk, encoded or encrypted, for tests that
        // compare, cut or patch them.
        Wallet& wallet = Load(file, isEncrypt);
        wallet.name = "Zoé 🍩";
        wallet.Set(7);
        Operation().ForceSave();
        return Read(file);
    }

    // Runs a shell command inside the save folder, with its input and output in the files "in" and
    // "out". The parentheses make a whole pipeline read "in" at its first command and write "out"
    // at its last. It needs a POSIX shell and the tools named in the command.
    std::string OpenSsl(const std::string& command, std::string_view input) {
        Write("in", input);
        const std::string line = fmt::format("cd '{}' && ({}) < in > out", StorageDir().string(), command);
        EXPECT_EQ(std::system(line.c_str()), 0) << line;
        return Read("out");
    }

    // Adds its listener to the storage operation of the current start, so a test calls it after
    // the Start whose errors it counts.
    void CollectErrors() {
        Operation().LogErrorListener().Add(
            Action<std::string_view>::Unowned([this](std::string_view) { ++errorCount; }));
    }

    IStorage& Storage() { return Get<IStorage>(); }
    IStorageOperation& Operation() { return Get<IStorageOperation>(); }
    std::string Read(const std::string& file) { return disk.Read(StorageDir() / file).value_or("<missing>"); }
    // Names the save folder by hand, while Read uses StorageDir(); both must mean the same folder
    // for the tests to see their own writes.
    void Write(const std::string& file, std::string_view bytes) { DataDir().Write("0_Storage/" + file, bytes); }

    Log::Capture log;
    FaultyDisk disk;
    int errorCount = 0;
    bool isOtherDevice = false;
    /// The steps of StepsOfAPass that put the journal in place, which commits the pass, and the rare wallet's copy.
    int journalStep = 0;
    int rareCopyStep = 0;
};

// Turns one bit over a third of the way in and keeps the length, so that size alone cannot give
// the damage away. The bytes must not be empty.
std::string Flip(std::string bytes) {
    bytes[bytes.size() / 3] ^= 4;
    return bytes;
}

TEST_F(StorageTest, HashedFilesAgreeWithTheOpenSslCommandBothWays) {
    // The expected record is built by hand: 4 bytes with the digest's length (0x20, lowest byte
    // first), the 32 digest bytes, 4 bytes with the count of UTF-16 units (0x1d is 29), one byte
    // with the text's length in bytes (0x20 is 32), then the text. The digest is an HMAC over the
    // UTF-16 form, though the text is stored as UTF-8. The explicit sizes 4 and 5 keep the zero
    // bytes in the literals.
    const std::string digest = OpenSsl(
        fmt::format("iconv -f UTF-8 -t UTF-16LE | openssl dgst -sha256 -hmac {} -binary", Testing::TestHost::KEY),
        TEXT);
    // 29 UTF-16 units (the doughnut counts twice) in 32 bytes.
    const std::string expected = std::string("\x20\0\0\0", 4) + digest + std::string("\x1d\0\0\0\x20", 5) + TEXT;
    EXPECT_EQ(Hex(SaveSample("Ours.bin", false)), Hex(expected));

    // The stored length decides where the text ends, so what follows it must be ignored and not
    // count as damage.
    Write("Theirs.bin", expected + "left over from a longer record");
    EXPECT_EQ(ToJson(Load("Theirs.bin")), TEXT);
}

TEST_F(StorageTest, EncryptedFilesAgreeWithTheOpenSslCommandBothWays) {
    // AES-192 in CBC mode takes a key of 24 bytes and a vector of 16, both as hex here. The
    // command pads by default: the 32 bytes of TEXT fill two blocks and get a third of padding,
    // which the storage has to write and accept in the same way.
    const std::string cipher = fmt::format("openssl enc -aes-192-cbc -K {} -iv {}", Hex(Testing::TestHost::KEY),
                                           Hex(Testing::TestHost::VECTOR));
    EXPECT_EQ(OpenSsl(cipher + " -d", SaveSample("Ours.bin", true)), TEXT);

    Write("Theirs.bin", OpenSsl(cipher, TEXT));
    EXPECT_EQ(ToJson(Load("Theirs.bin", true)), TEXT);
}

// The text's length is stored 7 bits to a byte, so 127 fits in one byte, 128 needs two and 16384
// three. The 9 fixed bytes are two 4-byte fields and the one-byte digest "d". As "d" is no real
// digest, Decode shows here that it takes a record apart without checking its digest.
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
    // Writes the patch over the bytes from the given offset and keeps the length.
    const auto with = [](std::string bytes, std::size_t at, std::string_view patch) {
        return bytes.replace(at, patch.size(), patch);
    };

    // Offset 0 holds the digest's length, which is made huge, all ones and zero. Offset 40 (4 + 32
    // + 4) holds the length prefix of the text, first made to say 0x7fffffff and then given six
    // bytes that each promise another. A reader that trusted these lengths would read past the
    // end. The encrypted case replaces the first 12 bytes of the cipher text.
    std::vector<std::pair<std::string, bool>> cases{
        {with(hashed, 0, "\xff\xff\xff\x7f"), false},      {with(hashed, 0, "\xff\xff\xff\xff"), false},
        {with(hashed, 0, std::string(4, '\0')), false},    {with(hashed, 40, "\xff\xff\xff\xff\x07"), false},
        {with(hashed, 40, std::string(6, '\xff')), false}, {with(encrypted, 0, "other device"), true},
    };
    // Cuts the record at each length from 0 up, and turns over one bit in each byte, a different
    // one from byte to byte: byte 10 gets bit 10 % 8 = 2. Bytes 36 to 39 are left out because they
    // hold the count of UTF-16 units, which loading does not check.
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

    // Each case has a file name of its own, so that it gets a fresh model and not one that an
    // earlier case has already loaded.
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
    // The first failure hits the rename that would set the damaged file aside. As long as that
    // cannot be done, the save has to leave A.bin alone, or its only bytes would be gone.
    disk.victim = ".damaged";
    disk.failing = EStep::Rename;
    Load("A.bin").Set(1);
    Operation().ForceSave();
    EXPECT_EQ(Read("A.bin"), "second casualty");

    disk.failing = EStep::None;
    // The wallet is still marked as changed, so the stop within the restart saves it. By then the
    // damaged file can be moved, and as ".damaged" is taken it becomes ".damaged.2".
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
    // A first sound save, so that there are old files for the failing rounds to keep.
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

        // Nothing is changed again before the second save: the models and the value must still be
        // marked from the refused pass, or the files would stay as they were and the comparison
        // below would fail.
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
    // Runs one frame and shows each wallet as '*' while it is unsaved and '-' once it is saved, in
    // the order A, B, C.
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

    // The call that reaches the interval saves no wallet yet. The next two clear B and C, one
    // each, while A keeps its mark without holding them up. A fourth call changes nothing, as A is
    // tried again only by the next pass, 15 seconds later.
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
        // Loading visits the fields too, so the count starts again here and shows the encodings of
        // the passes alone.
        wallet->fieldVisits = 0;
    }
    Operation().StorageUpdate(15.1f);
    // These changes come after the pass has begun. It encodes each wallet once and writes the
    // value 1 for them, so A and C must stay marked although their files were written; clearing
    // the mark would lose the 2.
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
    // The second pass encodes A and C again, and leaves B alone because it has not changed since.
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
    // The rename of B.bin fails after the journal is in place, so the save is committed but the 2
    // exists only in the journal.
    disk.victim = "B.bin";
    disk.failing = EStep::Rename;
    Operation().ForceSave();
    // A later change must survive too: completing the old save at the next start may not bring A
    // back to 1.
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
        // The journal without its last byte is a damaged one. B.bin was completed by the start
        // before, so setting the journal aside costs nothing.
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
    // A case without a damage function deletes the file. The last case also ruins the copy, so the
    // plain wallet has nothing to go back to and starts anew, while the others still go back
    // together.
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
            if (save == 1) {
                rare.Set(5);
            }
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
        // Save 3 is given up as a whole when one of its files is lost: the undamaged wallet and
        // the value return to 2 as well. The rare wallet was last written by save 1, so it has 5
        // coins in both saves.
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

TEST_F(StorageTest, AKillAtAnyStepOfASaveAndThenOneLostFileGiveTheSaveBeforeWhole) {
    struct Damage {
        std::string kind;
        std::function<void(const std::string& file)> apply;
    };
    const std::vector<Damage> damages{
        {"flipped", [this](const std::string& file) { Write(file, Flip(Read(file))); }},
        {"cut", [this](const std::string& file) { Write(file, Read(file).substr(0, 30)); }},
        {"emptied", [this](const std::string& file) { Write(file, ""); }},
        {"deleted", [this](const std::string& file) { fs::remove(StorageDir() / file); }},
        {"unreadable", [this](const std::string& file) { disk.unreadable = {file}; }},
        {"a folder",
         [this](const std::string& file) {
             fs::remove(StorageDir() / file);
             fs::create_directories(StorageDir() / file / "inside");
         }},
    };
    const int steps = StepsOfAPass();
    for (int kill = 0; kill <= steps; ++kill) {
        PlayTwoSaves();
        // Allows the pass that many more steps. The disk stays dead through Stop, or the save made
        // on stopping would finish the work that the kill cut off.
        disk.killedAfter = disk.Steps() + kill;
        Operation().ForceSave();
        Stop();
        disk.killedAfter.reset();
        const Folder killed = Snapshot();
        Start();
        // The journal's rename is the moment that commits the pass. Before it the folder still
        // means save 2; from it on, the start can complete save 3 from the journal.
        const int last = kill < journalStep ? 2 : 3;
        EXPECT_EQ(Look(), Whole(last)) << kill;
        Stop();
        // Each kill takes every file with one damage, and the next kill the next damage.
        const std::vector<std::string> files{"Plain.bin",        "Secret.bin",          "Rare.bin",
                                             "DatabaseFile.bin", "Secret.bin.previous", "Rare.bin.previous"};
        for (std::size_t i = 0; i < files.size(); ++i) {
            const std::string& file = files[i];
            // With six files and six damages, kill 0 flips the first file and cuts the second,
            // kill 4 cuts the fourth (4 + 3 = 7, and 7 % 6 = 1). Six kills in a row give each file
            // each damage.
            const Damage& damage = damages[(kill + i) % damages.size()];
            const std::string clue = fmt::format("killed after {} steps, {} {}", kill, file, damage.kind);
            Stop();
            Put(killed);
            damage.apply(file);
            const bool isCopy = file.ends_with(".previous");
            const bool isKept = !isCopy && (damage.kind == "flipped" || damage.kind == "cut");
            const std::string damagedBytes = isKept ? Read(file) : "";
            // The last save stays when the lost file's version of it is still elsewhere: a journal holds every
            // version that its pass writes, and the rare wallet, which save 3 left alone, is its own copy once the
            // pass has brought that up to date. A lost copy costs nothing more.
            const bool isJournalLeft = kill >= journalStep && kill < steps;
            const bool isSpare = isJournalLeft || (file == "Rare.bin" && kill >= rareCopyStep);
            // When the pass has run to its end, its journal is gone: a lost Plain.bin then gives
            // Whole(2), while a lost Rare.bin still gives Whole(3) thanks to its copy. Before the
            // commit the last save is 2, so a lost file without a spare gives Whole(1).
            const Played expected = Whole(isSpare || isCopy ? last : last - 1);
            Start();
            // Cleared after the start and not before, so that the start itself meets the file it
            // cannot read.
            disk.unreadable.clear();
            EXPECT_EQ(Look(), expected) << clue;
            if (isKept) {
                EXPECT_EQ(Read(file + ".damaged"), damagedBytes) << clue;
            }
            // The next start finds the same save, and goes back no further.
            const Log::Capture lines;
            Restart();
            EXPECT_EQ(Look(), expected) << clue;
            EXPECT_FALSE(lines.Contains("goes back")) << clue;
        }
    }
}

TEST_F(StorageTest, ADiskThatFillsAtAnyStepOfASaveNeverStopsAStart) {
    const int steps = StepsOfAPass();
    for (int full = 0; full <= steps; ++full) {
        const std::string clue = fmt::format("full after {} steps", full);
        PlayTwoSaves();
        // The disk stays full through the forced save, the stop and the next start, which may have
        // a journal to complete and must manage without writing.
        disk.fullAfter = disk.Steps() + full;
        Operation().ForceSave();
        Stop();
        const Log::Capture lines;
        ASSERT_NO_THROW(Start()) << clue;
        const Played played = Look();
        EXPECT_TRUE(played == Whole(2) || played == Whole(3)) << clue;
        // The start tries what it must once, and says so in one line.
        EXPECT_LE(std::ranges::count_if(lines.Lines(),
                                        [](const std::string& line) { return line.find("No space") != line.npos; }),
                  1)
            << clue;
        Stop();

        // Once there is space again, saving resumes, and the save before is whole behind the last.
        disk.fullAfter.reset();
        Start();
        EXPECT_EQ(Look(), played) << clue;
        Stop();
        Write("Plain.bin", Flip(Read("Plain.bin")));
        Start();
        // The fourth entry is the single value, which equals the number of the save. If save 3
        // came through, damage to its plain wallet gives Whole(2); if it did not, Whole(1).
        EXPECT_EQ(Look(), Whole(played[3] - 1)) << clue;
    }
}

TEST_F(StorageTest, AFullDiskIsReportedOnceAndSavingResumesWithSpace) {
    PlayTwoSaves();
    CollectErrors();
    disk.fullAfter = disk.Steps();
    // Two minutes at 60 frames a second. The number rises every 900 frames, which is 15 seconds,
    // from 3 at the start to 3 + 7199 / 900 = 10 at the end, so pass after pass has something new
    // to write and fails, yet one error is reported.
    for (int frame = 0; frame < 60 * 120; ++frame) {
        Change(3 + frame / 900);
        Operation().StorageUpdate(1.0f / 60);
    }
    EXPECT_EQ(errorCount, 1);
    disk.fullAfter.reset();
    // Twenty seconds, longer than the saving interval, so at least one periodic pass runs now that
    // there is space.
    for (int frame = 0; frame < 60 * 20; ++frame) {
        Operation().StorageUpdate(1.0f / 60);
    }
    EXPECT_EQ(errorCount, 1);
    // Keeps the stop within the restart from saving, so that the 10 found below can only come from
    // the periodic pass.
    disk.killedAfter = disk.Steps();
    Restart();
    disk.killedAfter.reset();
    EXPECT_EQ(Look(), Whole(10));
}

TEST_F(StorageTest, ADiskThatFillsPartWayThroughAPassIsReportedOnceWhicheverFilesItRefuses) {
    PlayTwoSaves();
    CollectErrors();
    // Filling at each step of a pass in turn, the first failing pass stops at one file and the next at another.
    for (int room = 0; room < 12; ++room) {
        SCOPED_TRACE(room);
        const int before = errorCount;
        disk.fullAfter = disk.Steps() + room;
        // Three failing passes in a row may stop at different files, and still count as one
        // trouble to report.
        for (int save = 0; save < 3; ++save) {
            Change(10 + save);
            Operation().ForceSave();
        }
        EXPECT_LE(errorCount - before, 1);
        disk.fullAfter.reset();
        // A pass that succeeds ends the trouble, so each room starts with a clean slate and may
        // report once more.
        Operation().ForceSave();
    }
    // Guards the test itself: without it, a loop in which no pass ever failed would pass as well.
    EXPECT_GT(errorCount, 0);
}

TEST_F(StorageTest, AFileThatTheLastSaveWroteFirstGoesBackWithTheRest) {
    Load("Plain.bin").Set(1);
    Operation().ForceSave();
    Load("Plain.bin").Set(2);
    // The name keeps the two files apart. With 2 coins each and the name "new" in both, they would
    // hold the same bytes.
    Load("New.bin").name = "fresh";
    Load("New.bin").Set(2);
    Stop();
    const std::string newer = Read("New.bin");
    Write("Plain.bin", Flip(Read("Plain.bin")));
    Start();
    EXPECT_EQ(Load("Plain.bin").coins, 1);
    // The save before knows no New.bin, so going back means that the file is set aside and its
    // wallet starts anew. Keeping it would mix save 2 into save 1.
    EXPECT_EQ(Load("New.bin").coins, 0);
    EXPECT_EQ(Read("New.bin.damaged"), newer);
}

TEST_F(StorageTest, ACopyThatCannotBeWrittenCostsThatCopyOnly) {
    PlayTwoSaves();
    const std::string plain = Read("Plain.bin");
    // The failure stays armed to the end of the test, so the stop within the restart cannot make
    // up for the missing copy either.
    disk.victim = "Plain.bin.previous";
    disk.failing = EStep::Rename;
    Operation().ForceSave();
    EXPECT_NE(Read("Plain.bin"), plain);
    Restart();
    EXPECT_EQ(Look(), Whole(3));
    Stop();
    // Only the plain wallet has no save before to go back to.
    Write("Plain.bin", Flip(Read("Plain.bin")));
    Start();
    EXPECT_EQ(Look(), (Played{0, 2, 2, 2}));
}

TEST_F(StorageTest, TheFirstSaveAfterAnUpdateGivesEveryFileItsCopy) {
    Change(1);
    Operation().ForceSave();
    Change(2);
    Stop();
    // As a build without copies left the folder.
    for (const auto& [name, bytes] : Snapshot()) {
        if (name.ends_with(".previous") || name == "SaveList.bin") {
            fs::remove(StorageDir() / name);
        }
    }
    Start();
    Change(3);
    Stop();
    // Save 3 did not touch the rare wallet, but it has to get its copy all the same, or it could
    // not be repaired later.
    for (const std::string file : {"Plain.bin", "Secret.bin", "Rare.bin", "DatabaseFile.bin"}) {
        EXPECT_TRUE(fs::exists(StorageDir() / (file + ".previous"))) << file;
    }
    // A file that the save left alone comes back from its copy; one that it wrote takes the whole save before back.
    for (const auto& [file, save] : {std::pair{"Rare.bin", 3}, {"Plain.bin", 2}}) {
        const Folder saved = Snapshot();
        Write(file, Flip(Read(file)));
        Start();
        EXPECT_EQ(Look(), Whole(save)) << file;
        Stop();
        Put(saved);
    }
}

TEST_F(StorageTest, WithoutAListSingleValuesThatLostTheirChecksumAreDamaged) {
    for (int save = 1; save <= 2; ++save) {
        Storage().SetValue("paid", save);
        Operation().ForceSave();
    }
    Stop();
    fs::remove(StorageDir() / "SaveList.bin");
    const Folder saved = Snapshot();
    const std::string whole = saved.at("DatabaseFile.bin");
    // Cuts off the closing section with the checksum. What is left still reads as good values, so
    // the missing checksum is the one sign of damage. SingleValuesKeepTheirOrderAndSurviveOddFiles
    // loads a file without a checksum as it is, but there no copy lies beside it.
    const std::string cut = whole.substr(0, whole.find("@DataType!\nChecksum"));
    for (const std::string& bytes : {std::string(), cut, cut.substr(0, cut.size() / 2)}) {
        Put(saved);
        Write("DatabaseFile.bin", bytes);
        Start();
        EXPECT_EQ(Storage().GetValue("paid", 0), 1) << bytes.size();
        EXPECT_EQ(Read("DatabaseFile.bin.damaged"), bytes);
        Stop();
    }
}

TEST_F(StorageTest, ACraftedJournalOrListSetsItselfAsideAndNeverStopsAStart) {
    Change(1);
    Operation().ForceSave();
    Change(2);
    Stop();
    const Folder saved = Snapshot();
    const std::string bytes = saved.at("Plain.bin");
    // Names that no save may carry: too long for a file name with a suffix or at all, the
    // storage's own suffixes and files, a hidden file and one with a space.
    const std::vector<std::string> names{std::string(255, 'n'),
                                         std::string(300, 'n'),
                                         "Plain.bin.damaged",
                                         "Plain.bin.damaged.2",
                                         "Plain.bin.previous",
                                         "Plain.bin.tmp",
                                         "SaveList.bin",
                                         "Journal.bin",
                                         ".hidden",
                                         "a b"};
    const auto list = [&](const std::string& name) {
        // The digest fits real bytes, and pass 9 is far beyond the two saves played, so the name
        // alone is left as a reason to refuse the list.
        SaveList crafted{.pass = 9};
        crafted.files[name] = {Digest(bytes), ""};
        return crafted;
    };
    for (const std::string& name : names) {
        for (const std::string form : {"old journal", "journal", "list"}) {
            const std::string clue = name.substr(0, 20) + " in a " + form;
            Put(saved);
            if (form == "old journal") {
                fs::remove(StorageDir() / "SaveList.bin");
                Write("Journal.bin", SaveJournal{.files = {{name, bytes}}}.Encode());
            } else if (form == "journal") {
                Write("Journal.bin", SaveJournal{.list = list(name), .versions = {bytes}}.Encode());
            } else {
                Write("SaveList.bin", list(name).Encode());
            }
            const Log::Capture lines;
            ASSERT_NO_THROW(Start()) << clue;
            EXPECT_TRUE(lines.Contains(form == "list" ? "SaveList.bin.damaged" : "Journal.bin.damaged")) << clue;
            EXPECT_EQ(Look(), Whole(2)) << clue;
            Stop();
            // Each file must be unchanged, set aside as damaged, or a copy equal to its saved
            // file. SaveList.bin is excepted because a start may write it anew.
            for (const auto& [file, content] : Snapshot()) {
                const std::string base = file.substr(0, file.find(".previous"));
                const bool isKept = saved.contains(file)
                                        ? saved.at(file) == content
                                        : file.find(".damaged") != file.npos ||
                                              (file.ends_with(".previous") && saved.at(base) == content);
                EXPECT_TRUE(isKept || file == "SaveList.bin") << clue << ": " << file;
            }
        }
    }

    // A journal that carries bytes which its list does not name, and could slip them in.
    Put(saved);
    // Here the list is sound and one pass ahead, and the first version is real; the surplus second
    // version must be enough to refuse the journal.
    SaveList next = SaveList::Decode(saved.at("SaveList.bin")).value();
    ++next.pass;
    Write("Journal.bin", SaveJournal{.list = next, .versions = {bytes, "slipped in"}}.Encode());
    const Log::Capture lines;
    Start();
    EXPECT_TRUE(lines.Contains("Journal.bin.damaged"));
    EXPECT_EQ(Look(), Whole(2));
}

TEST_F(StorageTest, SavesThatTheKeyCannotDecryptRefuseTheStartAndStayAsTheyWere) {
    Load("Other.bin", true).Set(1);
    for (int save = 1; save <= 2; ++save) {
        Change(save);
        Operation().ForceSave();
    }
    Stop();
    for (const bool hasList : {true, false}) {
        if (!hasList) {
            fs::remove(StorageDir() / "SaveList.bin");
        }
        const Folder saved = Snapshot();
        isOtherDevice = true;
        // With its file present the key is not new, so encrypted saves that do not decrypt mean a
        // wrong key. Without the file they would be set aside and started anew, as the next test
        // shows.
        DataDir().Write("device-id", "another device..\n");
        try {
            Start();
            ADD_FAILURE() << "started with the wrong key";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr((DataDir().Path() / "device-id").string()));
        }
        // A refused start has to leave the folder byte for byte as it was, so that the right key
        // can still open it. The second round checks this without a list to go by.
        EXPECT_EQ(Snapshot(), saved);
        isOtherDevice = false;
    }

    // One encrypted file that is lost with its copy is no wrong key.
    for (const std::string file : {"Secret.bin", "Secret.bin.previous"}) {
        Write(file, Flip(Read(file)));
    }
    Start();
    EXPECT_EQ(Load("Secret.bin", true).coins, 0);
    EXPECT_EQ(Load("Other.bin", true).coins, 1);
}

TEST_F(StorageTest, AKeyThatGarblesOnlyTheFirstBlockIsAWrongKeyAndAMissingKeyFileANewOne) {
    Load("Other.bin", true).Set(1);
    for (int save = 1; save <= 2; ++save) {
        Change(save);
        Operation().ForceSave();
    }
    Stop();
    const Folder saved = Snapshot();
    isOtherDevice = true;
    // The model's first field name lies in the first block: a vector that differs there reads as another field.
    for (const std::size_t at : {std::size_t{0}, std::size_t{3}, std::size_t{8}, std::size_t{13}}) {
        otherVector = std::string(Testing::TestHost::VECTOR);
        // In CBC mode the vector is XORed into the first 16 bytes of plain text and touches
        // nothing after them. Those bytes begin with the brace and the field "_coins", so a flip
        // at 3 turns the c into a b, and one at 13 turns the underscore of "_name" into a caret.
        // The rest of the file decrypts well.
        otherVector[at] ^= 1;
        DataDir().Write("device-id", otherVector + '\n');
        const std::string clue = fmt::format("differs at {}", at);
        EXPECT_THROW(Start(), std::runtime_error) << clue;
        EXPECT_EQ(Snapshot(), saved) << clue;
    }

    // As the refusal advises: the key file deleted, the encrypted saves are set aside and start anew.
    fs::remove(DataDir().Path() / "device-id");
    const Log::Capture lines;
    Start();
    // The plain wallets and the value keep save 2; the secret wallet alone starts at 0.
    EXPECT_EQ(Look(), (Played{2, 0, 2, 2}));
    EXPECT_EQ(Load("Other.bin", true).coins, 0);
    EXPECT_EQ(Read("Secret.bin.damaged"), saved.at("Secret.bin"));
    EXPECT_EQ(Read("Other.bin.previous.damaged"), saved.at("Other.bin.previous"));
    EXPECT_EQ(std::ranges::count_if(lines.Lines(),
                                    [](const std::string& line) { return line.find("device-id") != line.npos; }),
              1);
    Change(3);
    Restart();
    EXPECT_EQ(DiskFileSystem().Read(DataDir().Path() / "device-id"), otherVector + '\n');
    EXPECT_EQ(Look(), Whole(3));
    // The vector is a global that outlives the test, so it is put back for the tests that run
    // after this one.
    otherVector = "another device..";
}

TEST_F(StorageTest, NoEncryptedFileIsWrittenBeforeItsKeyWhichEachPassTriesAgain) {
    Stop();
    isOtherDevice = true;
    disk.failing = EStep::Open;
    disk.victim = "device-id";
    Start();
    CollectErrors();
    Change(1);
    // The change is made once. The secret wallet has to stay marked through both refused passes,
    // while the plain one is written without waiting for the key, and the two refusals are
    // reported once.
    for (int pass = 0; pass < 2; ++pass) {
        Operation().ForceSave();
        EXPECT_NE(Read("Plain.bin"), "<missing>");
        EXPECT_EQ(Read("Secret.bin"), "<missing>");
        EXPECT_FALSE(fs::exists(DataDir().Path() / "device-id"));
    }
    EXPECT_EQ(errorCount, 1);
    disk.failing = EStep::None;
    Operation().ForceSave();
    EXPECT_NE(Read("Secret.bin"), "<missing>");
    Restart();
    EXPECT_EQ(Look(), Whole(1));
}

TEST_F(StorageTest, AListOlderThanItsFilesNeverDropsAFileThatLoadsWhole) {
    // Goes on from the save that the game is at, which the single value tells, so the three calls
    // below play saves 1 to 2, 3 to 4 and 5.
    const auto saveTo = [&](int last) {
        for (int save = Look()[3] + 1; save <= last; ++save) {
            Change(save);
            Operation().ForceSave();
        }
        return Snapshot();
    };
    const Folder two = saveTo(2);
    const Folder four = saveTo(4);
    const Folder five = saveTo(5);
    // Takes the named files from the other folder and drops those that it lacks; with an empty
    // folder as the other it simply deletes them.
    const auto with = [](Folder folder, const Folder& other, const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            if (other.contains(name)) {
                folder[name] = other.at(name);
            } else {
                folder.erase(name);
            }
        }
        return folder;
    };
    const std::vector<std::string> everything{
        "Plain.bin", "Plain.bin.previous", "Secret.bin",       "Secret.bin.previous",
        "Rare.bin",  "Rare.bin.previous",  "DatabaseFile.bin", "DatabaseFile.bin.previous"};
    SaveList stray{.pass = 1};
    stray.files["Absent.bin"] = {Digest("absent"), ""};
    struct Case {
        std::string name;
        Folder folder;
        Played played;
        bool isOutdated;
    };
    const std::vector<Case> cases{
        {"saved twice without the list", with(four, two, {"SaveList.bin"}), Whole(4), true},
        {"put back with the list of later", with(four, two, everything), Whole(2), true},
        {"from before the list, beside a stray list",
         with(with(two, {}, {"SaveList.bin"}), {{"SaveList.bin", stray.Encode()}}, {"SaveList.bin"}), Whole(2), true},
        {"one file put back", with(four, two, {"Plain.bin", "Plain.bin.previous"}), (Played{2, 4, 2, 4}), true},
        // Saved once more without the list, or killed with the journal lost: the files that changed are newer than
        // the save that their copies and the list agree on.
        {"saved once without the list", with(five, four, {"SaveList.bin"}), Whole(4), false},
    };
    for (const Case& test : cases) {
        Stop();
        Put(test.folder);
        const Log::Capture lines;
        Start();
        // In the outdated cases a file that loads whole is taken as it is, even if this mixes
        // saves, as in {2, 4, 2, 4}. In the last case the copies match the list's save 4, so the
        // start goes back to that save instead.
        EXPECT_EQ(Look(), test.played) << test.name;
        EXPECT_EQ(lines.Contains("the list is older than the files"), test.isOutdated) << test.name;
        EXPECT_EQ(lines.Lines().size(), 1u) << test.name;
        // The next pass writes a list of its own, and a later start takes that save as it is.
        Change(9);
        Stop();
        const Log::Capture later;
        Start();
        // Change(9) leaves the rare wallet alone, so its number is still the one that the case
        // began with. That no line is logged shows that the new list fits its files.
        EXPECT_EQ(Look(), (Played{9, 9, test.played[2], 9})) << test.name;
        EXPECT_TRUE(later.Lines().empty()) << test.name << ": " << later.Lines().front();
    }
}

TEST_F(StorageTest, AFileThatAPassWroteFirstIsNoPartOfTheSaveOnceItsJournalIsLost) {
    for (const bool hasList : {true, false}) {
        // Saves 1 and 2, and save 3 writes a file for the first time, as a renovation gives its cards.
        const auto playUpTo3 = [&] {
            PlayTwoSaves();
            if (!hasList) {
                // As a build that kept no list left the folder.
                disk.killedAfter = disk.Steps();
                Stop();
                disk.killedAfter.reset();
                fs::remove(StorageDir() / "SaveList.bin");
                Start();
                Change(3);
            }
            Wallet& cards = Load("Cards.bin");
            cards.name = "Cards.bin";
            cards.Set(3);
        };
        playUpTo3();
        const int before = disk.Steps();
        Operation().ForceSave();
        // With the journal lost, the list is what vouches for a save. So the list's rename decides
        // here, and not the journal's as in the kill test: before it the start must go back to
        // save 2 and drop the new cards.
        const int listStep = disk.RenamedAt("SaveList.bin").value() - before;
        const int steps = disk.Steps() - before;
        for (int kill = 0; kill <= steps; ++kill) {
            const std::string clue = fmt::format("{} killed after {} steps", hasList ? "listed" : "unlisted", kill);
            playUpTo3();
            disk.killedAfter = disk.Steps() + kill;
            Operation().ForceSave();
            Stop();
            disk.killedAfter.reset();
            fs::remove(StorageDir() / "Journal.bin");
            Start();
            const bool isSaved = kill >= listStep;
            EXPECT_EQ(Look(), Whole(isSaved ? 3 : 2)) << clue;
            EXPECT_EQ(Load("Cards.bin").coins, isSaved ? 3 : 0) << clue;
        }
    }
}

TEST_F(StorageTest, AJournalThatTheListHasOvertakenIsDoneAlready) {
    Change(1);
    Operation().ForceSave();
    Change(2);
    Operation().ForceSave();
    const std::string listOfTwo = Read("SaveList.bin");
    Change(3);
    Operation().ForceSave();
    Stop();
    // As a journal whose removal a power loss undid, though the folder was synced after it.
    Write("Journal.bin", SaveJournal{.list = SaveList::Decode(listOfTwo).value()}.Encode());
    Start();
    EXPECT_EQ(Look(), Whole(3));
}

TEST_F(StorageTest, SingleValuesThatNoVersionLoadsAreWrittenAnewByTheNextPass) {
    for (int save = 1; save <= 2; ++save) {
        Change(save);
        Operation().ForceSave();
    }
    Stop();
    // As the list vouches for them, so that only loading them finds that they hold no values.
    SaveList list = SaveList::Decode(Read("SaveList.bin")).value();
    const std::string odd = "no values";
    Write("DatabaseFile.bin", odd);
    Write("DatabaseFile.bin.previous", odd + "!");
    // The entry names the digests of the file and of its copy as they now are, so the check
    // against the list passes. The two texts differ by the "!", so they count as two versions.
    list.files["DatabaseFile.bin"] = {Digest(odd), Digest(odd + "!")};
    Write("SaveList.bin", list.Encode());
    Start();
    // A model changes, and no value.
    Load("Plain.bin").Set(5);
    // The values must be written although none of them changed, or the file that cannot be loaded
    // would stay in place.
    Operation().ForceSave();
    EXPECT_TRUE(StorageDatabase::Parse(Read("DatabaseFile.bin")).has_value());
}

TEST_F(StorageTest, AFolderPutBackOneSaveByHandIsTakenAsItIs) {
    PlayTwoSaves();
    Operation().ForceSave();
    Stop();
    // As the player goes back one save: each copy over its file.
    for (const auto& [name, bytes] : Snapshot()) {
        if (name.ends_with(".previous")) {
            // The 9 is the length of ".previous". Afterwards each file equals its copy, which the
            // list knows as the save before, so this is a whole older save and no damage.
            Write(name.substr(0, name.size() - 9), bytes);
        }
    }
    Folder restored = Snapshot();
    const Log::Capture lines;
    Start();
    EXPECT_EQ(Look(), Whole(2));
    EXPECT_TRUE(lines.Contains("holds the save before")) << lines.Lines().front();
    EXPECT_FALSE(lines.Contains("cannot be loaded"));
    Stop();
    // Nothing is set aside, and only the list changes.
    Folder settled = Snapshot();
    settled.erase("SaveList.bin");
    restored.erase("SaveList.bin");
    EXPECT_EQ(settled, restored);
    Start();
    Change(4);
    Restart();
    EXPECT_EQ(Look(), Whole(4));
}

TEST_F(StorageTest, AJournalThatTheDiskRefusedLeavesTheSaveBeforeAsItWas) {
    PlayTwoSaves();
    // The journal is refused, so save 3 writes none of its files. The wallets stay changed, and
    // the next pass commits save 4 straight after save 2; the copies must then hold 2 and not the
    // 3 that never reached the disk.
    disk.victim = "Journal.bin";
    disk.failing = EStep::Write;
    Operation().ForceSave();
    disk.failing = EStep::None;
    Change(4);
    Operation().ForceSave();
    Stop();
    // Save 3 was never committed: the save before save 4 is save 2.
    Write("Plain.bin", Flip(Read("Plain.bin")));
    Start();
    EXPECT_EQ(Look(), Whole(2));
}

TEST_F(StorageTest, ALostFileInAFolderWithoutAListIsNamedInOneLineWithWhatTheStartDid) {
    PlayTwoSaves();
    Operation().ForceSave();
    Stop();
    fs::remove(StorageDir() / "SaveList.bin");
    disk.unreadable = {"Plain.bin"};
    const Log::Capture lines;
    Start();
    disk.unreadable.clear();
    EXPECT_EQ(Look(), Whole(2));
    ASSERT_EQ(lines.Lines().size(), 1u);
    const std::string line = lines.Lines().front();
    EXPECT_THAT(line, ::testing::HasSubstr("Plain.bin cannot be loaded, so the start goes back to the save before: "));
    EXPECT_THAT(line, ::testing::HasSubstr("Plain.bin.damaged"));
    // Pieces that a badly joined line would show: separators around an empty part, another file
    // named as lost, or the explanation that belongs to a folder put back by hand.
    for (const std::string wrong : {"holds the save before", ": ;", "; ;", "Secret.bin cannot", ": (", "them: ,"}) {
        EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr(wrong)));
    }
}

TEST_F(StorageTest, DamageThatOnlyTheModelFindsGoesBackNoFurtherAtTheNextStart) {
    Change(1);
    Restart();
    Change(2);
    OddWallet* oddWallet = nullptr;
    Storage().LoadingModelAsync<OddWallet>("Odd.bin", false,
                                           Action<OddWallet&>::Unowned([&](OddWallet& model) { oddWallet = &model; }));
    Await(Storage().WaitForLoading());
    oddWallet->file = "Odd.bin";
    oddWallet->Set(0);
    Stop();
    // Its model cannot take the last save's file, though the list vouches for it.
    const std::string odd = Read("Odd.bin");
    Write("Plain.bin", odd);
    fs::remove(StorageDir() / "Odd.bin");
    SaveList list = SaveList::Decode(Read("SaveList.bin")).value();
    list.files.erase("Odd.bin");
    list.files.at("Plain.bin").last = Digest(odd);
    Write("SaveList.bin", list.Encode());
    for (int start = 0; start < 2; ++start) {
        const Log::Capture lines;
        Start();
        // The rest of save 2 has been accepted by then, so the plain wallet alone comes from its
        // copy and the others stay at 2. The second round begins from the same folder and must end
        // the same way.
        EXPECT_EQ(Look(), (Played{1, 2, 2, 2})) << start;
        EXPECT_TRUE(lines.Contains("Plain.bin comes from its previous copy")) << start;
        EXPECT_FALSE(lines.Contains("goes back")) << start;
        // Killed before it saves anything.
        disk.killedAfter = disk.Steps();
        Stop();
        disk.killedAfter.reset();
    }
    // This time the stop is allowed to save, and the start after it must still find the same
    // state.
    Start();
    Look();
    Stop();
    EXPECT_EQ(Read("Plain.bin.damaged"), odd);
    Start();
    EXPECT_EQ(Look(), (Played{1, 2, 2, 2}));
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
        // The framework is already running when these files appear, so no start has checked them
        // and the load has to find the copy by itself.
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
    // Names that lead out of the folder, are no file name at all, or mean the journal itself;
    // "<folder>" stands for a folder in the journal's place.
    for (const std::string name : {"", ".", "..", "../A.bin", "sub/A.bin", "/tmp/A.bin", "Journal.bin", "<folder>"}) {
        Stop();
        fs::remove_all(StorageDir() / "Journal.bin");
        if (name == "<folder>") {
            fs::create_directories(StorageDir() / "Journal.bin" / "inside");
        } else {
            // A journal without a list: the hash of the body as 16 hex digits, then for each file
            // its name, its size and its bytes with nothing after them, so "first" has size 5 and
            // "last" size 4. The hash is right and the entry for A.bin is good, yet none of it may
            // be applied, because one bad name refuses the whole journal.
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
    // The folder has something in it, so it cannot simply be replaced by a file and has to be
    // moved out of the way.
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
    // The first two requests come before the load is done and share it. Their callbacks wait for
    // the frame, even though the file does not exist.
    Storage().LoadingModelAsync("A.bin", false, collect);
    Storage().LoadingModelAsync("A.bin", false, collect);
    EXPECT_TRUE(received.empty());
    StepFrame();
    // The model is loaded by now, so this callback runs at once, without another frame.
    Storage().LoadingModelAsync("A.bin", false, collect);
    EXPECT_EQ(received, std::vector(3, received.at(0)));
    EXPECT_THROW(Storage().LoadingModelAsync<Wallet>("B.bin", false, nullptr), std::invalid_argument);

    // A model that was loaded but not changed gives a save nothing to write, not even a list.
    Operation().ForceSave();
    EXPECT_TRUE(fs::is_empty(StorageDir()));
}

TEST_F(StorageTest, SingleValuesKeepTheirOrderAndSurviveOddFiles) {
    Stop();
    // Mixes what must be read with what must be dropped: lines before any type, both kinds of line
    // end, a decimal comma, an unknown type, values that do not parse, an empty key, an odd
    // spelling of true and a key without a value. Of all this, comma, z and flag survive.
    Write("DatabaseFile.bin",
          "orphan\n1\n@DataType!\r\nSystem.Single\r\ncomma\r\n1,5\r\nbad\nx\n@DataType!\nSystem.Date\nskipped\n3\n"
          "@DataType!\nSystem.Int32\nz\n2\n\n9\nletter\n4a\n@DataType!\nSystem.Boolean\nflag\ntRUE\nodd");
    Start();
    EXPECT_EQ(Storage().GetValue("comma", 0.0f), 1.5f);
    // Asking for a missing key stores the default: the file below holds a with -3. The key z may
    // exist as a text and as a number side by side.
    EXPECT_EQ(Storage().GetValue("a", -3), -3);
    Storage().SetValue<std::string>("z", "text");
    Stop();
    EXPECT_THAT(Read("DatabaseFile.bin"),
                MatchesRegex("@DataType!\nSystem.String\nz\ntext\n@DataType!\nSystem.Int32\nz\n2\na\n-3\n"
                             "@DataType!\nSystem.Single\ncomma\n1\\.5\n@DataType!\nSystem.Boolean\nflag\nTrue\n"
                             "@DataType!\nChecksum [0-9a-f]{16}\n"));
}

TEST_F(StorageTest, SingleValuesReadBackExactlyWhatWasWritten) {
    // Reading accepts "\r\n" as a line end, so a text that itself ends in "\r" would lose it if it
    // were written plainly. The suffix on the keys puts the same characters inside a key as well.
    const std::vector<std::string> texts{"plain", "one\r", "two\r\r", "\r", "", "in\rside", " spaced "};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        Storage().SetValue(texts[i] + "key", texts[i]);
    }
    for (int save = 0; save < 3; ++save) {
        Restart();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(Storage().GetValue<std::string>(texts[i] + "key", "<missing>"), texts[i]) << save;
        }
        // Changes something in each round, so that the values read back are written out again. An
        // error in writing or reading them would then add up over the three restarts.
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
    // The game goes on with defaults, and the noise must still be there under the other name after
    // the save on stopping.
    EXPECT_EQ(Read("DatabaseFile.bin.damaged"), noise);
}

TEST(IntData, HidesItsValueButGivesItBack) {
    // Covers zero, a small number and 268435455. The JSON may not show the number as it is, but a
    // counter loaded from it must give the number back.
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
