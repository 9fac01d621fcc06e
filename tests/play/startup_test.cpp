/*
 * Checks how the game starts, stops and refuses to start. Some tests run the game inside the test
 * process through the fixture; others run the built programs as child processes and judge them by
 * exit code, output and error text. Both kinds work on the same data folder, which lets a test
 * prepare saves in one and try them in the other. A refusal must be a single line that names its
 * cause, and several tests compare the saves before and after to show that nothing was touched.
 */
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/file_system.h"
#include "engine/base/log.h"
#include "game/data/common/event_extension.h"
#include "game/services/abstraction/i_authentication_service.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_gameplay_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "tests/support/playtest_fixture.h"

namespace Pellory::Testing {
namespace {

using ::testing::HasSubstr;
using ::testing::MatchesRegex;

struct Outcome {
    int status;
    std::string output;
    std::string errors;
};

class StartupTest : public PlaytestFixture {
protected:
    // Runs a program through the shell with its three streams in files of a temporary folder,
    // which is also the working directory. The arguments go in unquoted, so callers must quote
    // paths themselves. The dummy SDL drivers let it run without a screen or sound.
    Outcome RunProgram(std::string_view program, const std::string& arguments,
                       std::string_view input = "wait 20\n") const {
        const TempDir streams;
        streams.Write("in", input);
        const std::string command =
            fmt::format("cd '{}' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '{}' {} <in >out 2>err",
                        streams.Path().string(), (ProgramDir() / program).string(), arguments);
        const int status = std::system(command.c_str());
        // The shell's result is a wait status, not an exit code: on Linux an exit with 1 arrives
        // as 256, and the macro turns it back into 1.
        return {WEXITSTATUS(status), Read(streams.Path() / "out"), Read(streams.Path() / "err")};
    }

    std::string OnDataDir() const { return fmt::format("--data-dir '{}'", DataDir().Path().string()); }

    // Maps file names to contents, so comparing two of these finds added, removed and changed
    // files alike. The storage folder must exist, or the iterator throws.
    std::map<std::string, std::string> Saves() const {
        std::map<std::string, std::string> saves;
        for (const auto& entry : std::filesystem::directory_iterator(DataDir().Path() / "0_Storage")) {
            saves[entry.path().filename()] = Read(entry.path());
        }
        return saves;
    }

    static void ExpectOneLine(const Outcome& outcome, const std::string& clue) {
        EXPECT_EQ(outcome.status, EXIT_FAILURE) << clue;
        // The pattern has to match the whole text: one line that is not empty, its line break, and
        // nothing after it.
        EXPECT_THAT(outcome.errors, MatchesRegex("[^\n]+\n"));
        EXPECT_THAT(outcome.errors, HasSubstr(clue));
    }

    static std::string Read(const std::filesystem::path& file) { return DiskFileSystem().Read(file).value(); }
};

TEST_F(StartupTest, AnEmptyFolderOpensTheFirstRestaurantAndLogsIn) {
    Start();
    const GameState state = State();
    EXPECT_EQ(state.restaurant, 0);
    EXPECT_EQ(state.mode, EGamplayType::Normal);
    EXPECT_EQ(state.screens.at(0), "MainMenuScreen");
    EXPECT_TRUE(Get<IAuthenticationService>().IsAuthenticate());
    Wait(60);
    // Still one login after a minute, so a successful one is not repeated.
    EXPECT_EQ(Platform().backend.CallCount(EBackendCall::LoginWithCustomId), 1);
    EXPECT_THAT(Read(DataDir().Path() / "device-id"), MatchesRegex("[0-9a-f]{32}\n"));
}

// Quits after 0, 1, 2 and more frames until a restaurant has loaded, at 60 frames a second and for
// 120 tries at most. Gems added beforehand show whether a half-finished start overwrote the save.
TEST_F(StartupTest, QuittingInAnyFrameOfTheStartUpLosesNothing) {
    Start();
    const int gems = Get<ICurrencyService>().AddGem(77);
    Stop();
    bool hasLoaded = false;
    for (int frames = 0; !hasLoaded && frames < 120; ++frames) {
        Launch();
        Wait(frames / 60.0);
        // Loses the focus for no time at all, so that this too happens in the chosen frame, just
        // before the quit.
        Away({});
        hasLoaded = State().restaurant.has_value();
        Stop();
    }
    Start();
    EXPECT_EQ(State().gems, gems);
}

// The first game is still running in this process while the two programs are started on its
// folder.
TEST_F(StartupTest, ASecondGameOnTheSameFolderIsRefused) {
    Start();
    Away({});
    const auto saves = Saves();
    for (const char* program : {"pellory", "pellory-playtest"}) {
        ExpectOneLine(RunProgram(program, OnDataDir()), "already using");
    }
    EXPECT_EQ(Saves(), saves);
}

TEST_F(StartupTest, BadOptionsAndUnwritableFoldersAreRefusedInOneLine) {
    // A plain file in the place of a parent folder makes the path below impossible to create, even
    // for root.
    DataDir().Write("file", "");
    DataDir().Write("settings.json", R"({"save_key": "secret"})");
    const std::string folder = DataDir().Path().string();
    ExpectOneLine(RunProgram("pellory", "--data-dir '" + folder + "/file/saves'"), "Cannot write");
    ExpectOneLine(RunProgram("pellory", OnDataDir() + " --size 540"), "--size");
    ExpectOneLine(RunProgram("pellory", OnDataDir() + " --fullscreen"), "--fullscreen");
    ExpectOneLine(RunProgram("pellory", OnDataDir() + " --settings absent.json"), "absent.json");
    ExpectOneLine(RunProgram("pellory", OnDataDir() + " --settings '" + folder + "/settings.json'"), "save_key");
    // All of these refusals must come before the storage folder is created.
    EXPECT_FALSE(std::filesystem::exists(DataDir().Path() / "0_Storage"));

    // Root may write anywhere.
    if (geteuid() != 0) {
        std::filesystem::create_directory(DataDir().Path() / "0_Storage");
        // Without the rights to write and to enter, the folder exists but no save can be put in
        // it.
        std::filesystem::permissions(DataDir().Path() / "0_Storage", std::filesystem::perms::owner_read);
        ExpectOneLine(RunProgram("pellory", OnDataDir()), "Cannot write");
    }
}

TEST_F(StartupTest, ADeviceIdThatIsEmptyOrMalformedIsRefusedAndNeverReplaced) {
    Start();
    Stop();
    const std::string real = Read(DataDir().Path() / "device-id");
    // A good id is 32 hexadecimal digits and a line break. These are empty, too short, too long,
    // or of the right length with wrong characters.
    std::vector<std::string> ids{
        "", "\n", " ", "0123", std::string(33, 'a'), std::string(32, 'z'), std::string(32, '\0'), "x" + real};
    // Every flip of one bit that leaves the form; the others give another well-formed id, or the same in upper case.
    for (std::size_t i = 0; i < real.size(); ++i) {
        // Flipping bit 6 of '0' gives 'p', which is kept as a bad id; flipping bit 0 gives '1',
        // still a digit, so it is skipped. Position 32 is the closing line break, where any change
        // breaks the form.
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = real;
            flipped[i] = static_cast<char>(flipped[i] ^ (1 << bit));
            // A flip of the top bit can make the char negative, which tolower must not be given,
            // hence the cast to unsigned.
            const char digit = static_cast<char>(std::tolower(static_cast<unsigned char>(flipped[i])));
            const bool isDigit = (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f');
            if (!isDigit || i == 32) {
                ids.push_back(flipped);
            }
        }
    }
    for (const std::string& id : ids) {
        DataDir().Write("device-id", id);
        ExpectOneLine(RunProgram("pellory-playtest", OnDataDir()), "device-id");
        EXPECT_EQ(Read(DataDir().Path() / "device-id"), id);
    }
    // Something that is no file at all names the way on too, and the log keeps the refusal.
    std::filesystem::remove(DataDir().Path() / "device-id");
    // The folder has something in it, so the last check can show that the refusal deleted nothing.
    std::filesystem::create_directories(DataDir().Path() / "device-id" / "inside");
    // Starts the log afresh, so that the text found in it comes from this run.
    std::filesystem::remove(DataDir().Path() / "pellory.log");
    const Outcome folder = RunProgram("pellory-playtest", OnDataDir());
    ExpectOneLine(folder, "delete it");
    EXPECT_THAT(Read(DataDir().Path() / "pellory.log"), HasSubstr("delete it"));
    EXPECT_TRUE(std::filesystem::is_directory(DataDir().Path() / "device-id" / "inside"));
}

TEST_F(StartupTest, AMissingOrFaultyAssetIsNamedInOneLineAndTouchesNoSave) {
    Start();
    Stop();
    const auto saves = Saves();
    const TempDir assets;
    // The faults are made in a copy, which leaves the source assets as they are.
    std::filesystem::copy(SourceDir() / "assets", assets.Path(), std::filesystem::copy_options::recursive);
    const auto expectRefusal = [&](const std::string& clue) {
        ExpectOneLine(RunProgram("pellory-playtest", OnDataDir() + " --assets '" + assets.Path().string() + "'"), clue);
        EXPECT_EQ(Saves(), saves) << clue;
    };

    for (const std::string file : {"art/foods/donut.svg", "tables/cards/CardCollection.heroes.json"}) {
        std::filesystem::remove(assets.Path() / file);
        expectRefusal(file);
        // Puts the file back, so that the next round has one fault again and its message can name
        // only that.
        std::filesystem::copy_file(SourceDir() / "assets" / file, assets.Path() / file);
    }

    // The first content is cut off and must be reported by file name. The second is well-formed
    // JSON and must be reported by the key of its entry.
    const std::pair<const char*, const char*> faults[] = {
        {R"({"_remoteConfigItem": [)", "RemoteConfig.faulty.json"},
        {R"({"_remoteConfigItem": [{"_key": "CardPower", "_value": 1}]})", "CardPower"}};
    for (const auto& [content, clue] : faults) {
        assets.Write("tables/RemoteConfig.faulty.json", content);
        expectRefusal(clue);
    }
}

TEST_F(StartupTest, ANextRestaurantThatCannotBeLoadedEndsTheRunAndLeavesTheOldOneSaved) {
    expectsErrors = true;
    Start();
    Away({});
    const auto saves = Saves();
    const Log::Capture log;
    Platform().content.SetUnavailable("Resturant_02", true);
    BroadcastEvent<EEventType::OnLevelClose>(Get<IEvent>());
    BroadcastEvent<EEventType::OnRenovateLevel>(Get<IEvent>());
    WaitUntil([this] { return GetEngine().IsQuitRequested(); });

    EXPECT_EQ(GetEngine().ExitStatus(), EXIT_FAILURE);
    EXPECT_TRUE(log.Contains("\"Resturant_02\" cannot be loaded"));
    // Stops before comparing, so that anything written while quitting counts as well.
    Stop();
    EXPECT_EQ(Saves(), saves);
}

TEST_F(StartupTest, AFestivalRestaurantThatCannotBeLoadedLeadsBackHome) {
    expectsErrors = true;
    Start();
    const Log::Capture log;
    // The names are tried one after another in the same run, so the way home has to work again
    // after each failure.
    for (const char* notARestaurant : {"../Nowhere", "RemoteConfig", "CloseButton"}) {
        BroadcastEvent<EEventType::OnLevelClose>(Get<IEvent>());
        Get<ILevelService>().LoadLevel(notARestaurant, true);
        Get<IGameplayService>().SetGameplayType(EGamplayType::Festival);
        Wait(8);

        EXPECT_TRUE(log.Contains(notARestaurant));
        EXPECT_EQ(State().mode, EGamplayType::Normal);
        EXPECT_EQ(State().restaurant, 0);
        EXPECT_FALSE(IsOpen("LoadingScreen"));
    }
}

TEST_F(StartupTest, TheDriverAnswersEveryCommandAndReplays) {
    // The script has eight lines, but the comment and the blank line are no commands, so six lines
    // of output are expected.
    const std::string script = "# a comment\n\nwait 15  # and another\nplay 20\ntargets\ntexts\naway -60\nback\n";
    const auto play = [&] {
        // Both runs must start from an empty folder; saves left by the first would change the
        // second's output.
        std::filesystem::remove_all(DataDir().Path());
        return RunProgram("pellory-playtest", OnDataDir() + " --seed 7", script);
    };
    const Outcome first = play();
    EXPECT_EQ(first.status, EXIT_SUCCESS);
    EXPECT_EQ(std::ranges::count(first.output, '\n'), 6);
    // Fifteen seconds at 60 frames each make frame 900, and the clock stands 15 seconds past noon.
    EXPECT_THAT(first.output,
                ::testing::StartsWith(R"({"frame":900,"now":"2027-01-04T12:00:15Z","screens":["MainMenuScreen")"));
    EXPECT_EQ(play().output, first.output);

    const Outcome wrong =
        RunProgram("pellory-playtest", OnDataDir(), "dance\nwait -1\ntap 5\ntap 9999 1\ntap No/thing\nstate\n");
    EXPECT_EQ(wrong.status, EXIT_FAILURE);
    // Five bad commands give five errors, and the sixth still answers, at frame 0 because none of
    // them let time pass. The dots stand for opening braces, which are special in a pattern.
    EXPECT_THAT(wrong.output, MatchesRegex("(.\"error\":[^\n]+\n){5}.\"frame\":0,[^\n]+\n"));
}

} // namespace
} // namespace Pellory::Testing
