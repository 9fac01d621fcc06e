/*
 * Feeds the game numbers that make no sense, from its save files or its remote config, and expects
 * it to stay playable. For saves, a sound game is played and read back, each file is taken apart
 * into its JSON and its numeric fields, and round after round one field per file is replaced and
 * the file sealed again. For the remote config, every known key gets the same value at once. Both
 * end in ExpectToCope, which starts the game on the spoiled data, uses it and limits the errors it
 * may log.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "framework/core/storage/hashed_record.h"
#include "framework/core/storage/i_storage_config.h"
#include "framework/core/storage/old_default_cryptography_handler.h"
#include "framework/core/storage/storage_system.h"
#include "game/data/config/remote_config_data.h"
#include "game/services/abstraction/i_currency_service.h"
#include "tests/play/rough/rough_fixture.h"

namespace Pellory::Testing {
namespace {

constexpr std::int64_t INT32_HIGHEST = std::numeric_limits<int>::max();
constexpr std::int64_t INT32_LOWEST = std::numeric_limits<int>::min();

/// Nonsense of one kind, in a form that each type of field accepts.
struct Nonsense {
    // Becomes part of the test's name through PrintTo, so it may hold only letters, digits and
    // underscores and must differ from the others.
    const char* name;
    std::int64_t count;
    // For fields stored with a fraction. 3e38 is just below the highest float, about 3.4e38, so it
    // can still be read as a finite one.
    double factor;
    std::int64_t date;
};

// GoogleTest finds this by its name and uses it for the parameter in test names and messages.
void PrintTo(const Nonsense& nonsense, std::ostream* out) {
    *out << nonsense.name;
}

constexpr Nonsense NONSENSE[] = {
    {"Huge", INT32_HIGHEST, 3e38, std::numeric_limits<std::int64_t>::max()},
    {"Negative", INT32_LOWEST, -3e38, -1},
    {"Zero", 0, 0.0, 0},
    {"SlightlyOff", 77, 1e-30, 1},
};

/// A save taken apart, to be put together again with a valid digest.
struct OpenedSave {
    OpenedSave(std::string_view bytes, const IStorageConfig& config) : _key(config.Key()), _iv(config.IV()) {
        // A file that decodes as a hashed record holds its JSON as plain text; one that does not
        // is taken to be encrypted. The answer is kept so that With can write the file back in the
        // same form.
        const std::optional<HashedRecord> record = HashedRecord::Decode(bytes);
        _isEncrypted = !record;
        json = Json::parse(record ? std::string(record->text) : _cipher.DecryptData(bytes, _key, _iv).value());
        // Of a list's entries, the first stands for all.
        const Json flat = json.flatten();
        std::set<std::string> kinds;
        for (const auto& [path, value] : flat.items()) {
            std::string kind = path;
            // Without its digits, a path names a kind of field: `/items/0/level` and
            // `/items/12/level` both become `/items//level`, and only the first is kept.
            std::erase_if(kind, [](char character) { return std::isdigit(character); });
            // The type is tested first, so that an entry which is not a number does not use up its
            // kind; a later entry with a number can still stand for it.
            if (value.is_number() && kinds.insert(kind).second) {
                numbers.emplace_back(path);
            }
        }
    }

    // Returns the whole file with one field replaced, leaving this object as it was. The digest or
    // the encryption is made anew from the changed text, so the game gets to read the value
    // instead of refusing the file.
    std::string With(const Json::json_pointer& field, const Nonsense& nonsense) const {
        Json changed = json;
        Json& value = changed[field];
        if (value.is_number_float()) {
            value = nonsense.factor;
        } else {
            // Whole numbers are told apart by the last part of their path. Dates may take the full
            // 64 bits, others stay within 32: for Huge, `/x/endDate` gets the highest 64-bit value
            // and `/x/level` gets 2147483647.
            const bool isDate =
                field.back().ends_with("Date") || field.back().ends_with("Time") || field.back() == "_end";
            value = isDate ? nonsense.date : nonsense.count;
        }
        const std::string text = changed.dump();
        return _isEncrypted ? _cipher.EncryptData(text, _key, _iv)
                            : HashedRecord{_cipher.HashInput(text, _key), text}.Encode();
    }

    Json json;
    std::vector<Json::json_pointer> numbers;

private:
    OldDefaultCryptographyHandler _cipher;
    std::string _key;
    std::string _iv;
    bool _isEncrypted;
};

class AbsurdValuesTest : public RoughFixture {
protected:
    AbsurdValuesTest() { expectsErrors = true; }

    /// Opens whatever the head-up display offers, and presses a few of the buttons in there.
    void LookAround() {
        // Seeded anew on each call, so a failing round can be repeated with the same picks.
        Random random(setup.seed);
        for (const TapTarget& button : Targets()) {
            // The targets were listed before the first tap, so each is checked again before it is
            // pressed.
            if (button.name.starts_with("MainMenuScreen") && CanTap(button.name)) {
                Tap(button.name);
                for (int tap = 0; tap < 2; ++tap) {
                    Wait(0.4);
                    if (const std::vector<TapTarget> inside = Targets(); !inside.empty()) {
                        Session().Tap(random.Pick(inside).point);
                    }
                }
                // A random tap may have opened further screens. Goes back until one is left, and
                // gives up after four tries so that a stubborn screen cannot hang the test.
                for (int tries = 0; tries < 4 && State().screens.size() > 1; ++tries) {
                    Session().Back();
                    Wait(0.4);
                }
            }
        }
    }

    void ExpectToCope() {
        const Log::Capture log;
        try {
            Start();
            ExpectPlayable();
            LookAround();
            if (JoinFestival()) {
                ExpectPlayable();
                LookAround();
            }
        } catch (const std::exception& error) {
            // An exception becomes a failure with the log attached, and the remaining rounds still
            // run.
            ADD_FAILURE() << error.what() << '\n' << ::testing::PrintToString(log.Lines());
        }
        EXPECT_GE(Get<ICurrencyService>().GemCount(), 0);
        EXPECT_LT(Session().ErrorCount(), 20) << log.Lines().back();
        Stop();
    }
};

class AbsurdSaveTest : public AbsurdValuesTest, public ::testing::WithParamInterface<Nonsense> {};

// Round n spoils the nth number of every file, so that a file that is refused for one hides none of its others.
TEST_P(AbsurdSaveTest, EveryNumberOfEveryModel) {
    ASSERT_NO_FATAL_FAILURE(Reach(EStage::Festival));
    LookAround();
    Away({});
    const SaveFiles sound = ReadSaves();
    const DateTime savedAt = State().now;
    std::map<std::string, OpenedSave> models;
    std::size_t rounds = 0;
    for (const auto& [name, bytes] : sound) {
        if (name != StorageSystem::DATABASE_FILE_NAME && name != SaveList::FILE_NAME &&
            !name.ends_with(SaveFolder::PREVIOUS_SUFFIX)) {
            // Each file is opened while the game runs, since the storage config comes from its
            // services. The round count follows the file with the most numbers: with files of 3
            // and 5 there are five rounds, and the first file stays sound in the last two.
            rounds =
                std::max(rounds, models.try_emplace(name, bytes, Get<IStorageConfig>()).first->second.numbers.size());
        }
    }
    Stop();

    for (std::size_t round = 0; round < rounds; ++round) {
        SaveFiles files = sound;
        // As edited by hand: without the list, which would take the edits for damage.
        files.erase(std::string(SaveList::FILE_NAME));
        std::string spoiled;
        for (const auto& [name, model] : models) {
            if (round < model.numbers.size()) {
                files[name] = model.With(model.numbers[round], GetParam());
                spoiled += fmt::format(" {}{}", name, model.numbers[round].to_string());
            }
        }
        SCOPED_TRACE(spoiled);
        PutSaves(files);
        // Counted from the time of the save and not from the previous round, so each round starts
        // at the same moment.
        setup.now = savedAt + TimeSpan::FromMinutes(20);
        ExpectToCope();
    }
}

INSTANTIATE_TEST_SUITE_P(, AbsurdSaveTest, ::testing::ValuesIn(NONSENSE), ::testing::PrintToStringParamName());

class AbsurdRemoteTest : public AbsurdValuesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AbsurdRemoteTest, EveryValueAtOnce) {
    const Log::Capture log;
    ASSERT_NO_FATAL_FAILURE(Reach(EStage::Late));
    // The keys come from the game's own defaults, so a key added there is covered without a change
    // here.
    const auto defaults = GetEngine().Assets().Read<RemoteConfigData>("RemoteConfig");
    const Json value = Json::parse(GetParam());
    Json values;
    for (const RemoteConfigItem& item : defaults.RemoteConfigItem()) {
        values[item.Key()] = value;
    }
    DataDir().Write("remote_config.json", values.dump());
    Away({});
    Play(60, true);
    // The string and the object must be reported as not being numbers, while 0, -5 and 1e30 must
    // pass without that message, however odd they are.
    EXPECT_EQ(log.Contains("is not a number"), !value.is_number());
    Stop();
    ExpectToCope();

    // Starts once more with no saves, so that a new game also meets these values.
    PutSaves({});
    ExpectToCope();
}

INSTANTIATE_TEST_SUITE_P(, AbsurdRemoteTest, ::testing::Values(R"("NaN")", R"({"a": [null]})", "0", "-5", "1e30"));

} // namespace
} // namespace Pellory::Testing
