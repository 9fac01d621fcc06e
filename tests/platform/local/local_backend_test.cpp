#include "platform/local/backend/local_backend.h"

#include <gmock/gmock.h>

#include "engine/base/file_system.h"
#include "platform/local/backend/backend_store.h"
#include "tests/support/test_engine.h"

namespace Orvane::Testing {
namespace {

using ::testing::ElementsAre;

std::vector<int> Positions(const Leaderboard& rows) {
    std::vector<int> positions;
    for (const LeaderboardRow& row : rows) {
        positions.push_back(row.position);
    }
    return positions;
}

class BackendStoreTest : public ::testing::Test {
protected:
    // The order of these members matters: each initializer uses the ones above it, and the store
    // is destroyed before its folder.
    TempDir folder;
    std::filesystem::path file = folder.Path() / "backend.sqlite";
    // These six rivals appear on each board that is asked for, so a new board is not empty.
    BackendStore store{file, {{"a", 60}, {"b", 50}, {"c", 40}, {"d", 30}, {"e", 20}, {"f", 10}}};
    std::string me = store.Login("T", "me", true);
};

TEST_F(BackendStoreTest, TheWindowAroundAPlayerSlidesAtTheEnds) {
    // Without a score the player has no row, and the window shows the last three of the six
    // rivals.
    EXPECT_THAT(Positions(store.RowsAround("cups", me, 3)), ElementsAre(3, 4, 5)) << "without a row";
    store.UpdateStatistic(me, "cups", 1);
    EXPECT_THAT(Positions(store.RowsAround("cups", me, 3)), ElementsAre(4, 5, 6));
    store.UpdateStatistic(me, "cups", 35);
    // A score of 35 falls between 40 and 30, at position 3 counted from 0, so the player is in the
    // middle of the window.
    EXPECT_THAT(Positions(store.RowsAround("cups", me, 3)), ElementsAre(2, 3, 4));
    EXPECT_EQ(store.RowsAround("cups", me, 3)[1].playerId, me);
    store.UpdateStatistic(me, "cups", 99);
    EXPECT_THAT(Positions(store.RowsAround("cups", me, 3)), ElementsAre(0, 1, 2));
    // A window larger than the board returns the whole of it: six rivals and the player.
    EXPECT_EQ(store.RowsAround("cups", me, 10).size(), 7U);
}

TEST_F(BackendStoreTest, ScoresNeverFallAndTheEarlierOfEqualsRanksHigher) {
    EXPECT_EQ(store.UpdateStatistic(me, "cups", 60), 60);
    // A lower score is not an error; the call returns the best one, which stays.
    EXPECT_EQ(store.UpdateStatistic(me, "cups", 5), 60);
    const Leaderboard top = store.Rows("cups", 0, 2);
    EXPECT_EQ(top.at(0).displayName, "a");
    EXPECT_EQ(top.at(1).playerId, me);
    // Scores belong to one board: the player's 60 in "cups" adds no row here.
    EXPECT_EQ(store.Rows("another board", 0, 10).size(), 6U);
}

TEST_F(BackendStoreTest, GamesThatShareTheFileSeeEachOtherAndTextsAreOnlyEverData) {
    BackendStore other(file, {});
    const std::string you = other.Login("T", "you", true);
    const std::string hostile = "'); DROP TABLE scores;--";
    // The padded name has 26 characters, as many as the alphabet refused below, so the spaces are
    // trimmed before the length is checked.
    EXPECT_EQ(other.SetDisplayName(you, "  " + hostile), hostile);
    store.Rows(hostile, 0, 1);
    other.UpdateStatistic(you, hostile, 70);

    // 70 beats the best rival's 60, and the first store sees what the second one wrote.
    EXPECT_EQ(store.Rows(hostile, 0, 1).at(0).displayName, hostile);
    // The last argument says whether an unknown player may be created. "me" was created through
    // the other store and is found in the shared file; "stranger" is refused.
    EXPECT_EQ(other.Login("T", "me", false), me);
    EXPECT_ANY_THROW(other.Login("T", "stranger", false));
    for (const char* name : {"", "   ", "two\nlines", "abcdefghijklmnopqrstuvwxyz"}) {
        EXPECT_ANY_THROW(store.SetDisplayName(me, name)) << name;
    }
}

TEST_F(BackendStoreTest, ALockedFileFailsOnlyWhileItIsLocked) {
    {
        SqliteDatabase rival(file);
        // The transaction ends with this block and is destroyed before its database, which frees
        // the file for the call below.
        const SqliteTransaction lock(rival, SqliteTransaction::EMode::Write);
        EXPECT_THROW(store.UpdateStatistic(me, "cups", 1), SqliteError);
    }
    EXPECT_EQ(store.UpdateStatistic(me, "cups", 1), 1);
}

class LocalBackendTest : public ::testing::Test {
protected:
    template <class T>
    using Answers = std::vector<BackendResult<T>>;

    // The callback only refers to the list, so the list must live until the answer has arrived.
    template <class T>
    static IBackend::Callback<T> Into(Answers<T>& answers) {
        return IBackend::Callback<T>::Unowned([&](const BackendResult<T>& result) { answers.push_back(result); });
    }

    BackendResult<std::string> Login() {
        Answers<std::string> answers;
        backend.LoginWithCustomId("T", "me", true, Into(answers));
        // The answer must not come from within the call itself, only from a later step.
        EXPECT_TRUE(answers.empty());
        engine.Step(0.2);
        EXPECT_EQ(answers.size(), 1U);
        return answers.at(0);
    }

    JsonDocument Festival() {
        Answers<TitleData> answers;
        backend.GetTitleData({"FestivalProd", "Unpublished"}, Into(answers));
        engine.Step(0.1);
        // Two keys are requested and one comes back: an unpublished key is left out of the answer
        // instead of failing the call.
        EXPECT_EQ(answers.at(0).value.size(), 1U);
        return JsonDocument::Parse(answers.at(0).value.at("FestivalProd"), "FestivalProd");
    }

    TestEngine engine;
    LocalBackend backend{*engine, engine->DataFolder() / "backend.sqlite"};
};

TEST_F(LocalBackendTest, CallsFailWhenOfflineSwitchedOffOrNotLoggedIn) {
    Answers<DateTime> times;
    // Sent before any login. Its answer arrives while the Login calls below step the engine.
    backend.GetTime(Into(times));
    engine->SetNetworkReachable(false);
    EXPECT_FALSE(Login().IsSuccess());
    engine->SetNetworkReachable(true);
    backend.SetFailing(EBackendCall::LoginWithCustomId, true);
    EXPECT_EQ(Login().error.value().endpoint, "LoginWithCustomId");
    ASSERT_EQ(times.size(), 1U);
    EXPECT_FALSE(times[0].IsSuccess());
}

TEST_F(LocalBackendTest, ADamagedFileIsAnErrorAndIsLeftAlone) {
    const std::string junk(4096, 'x');
    engine->Files().Replace(engine->DataFolder() / "backend.sqlite", junk);
    // The junk is no database, so the login fails, and the file must not be repaired or replaced
    // by a new one.
    EXPECT_FALSE(Login().IsSuccess());
    EXPECT_EQ(engine->Files().Read(engine->DataFolder() / "backend.sqlite"), junk);
}

TEST_F(LocalBackendTest, ServerTimeKeepsRisingWhenTheClockIsSetBack) {
    Login();
    Answers<DateTime> times;
    backend.GetTime(Into(times));
    engine.Step(0.1);
    // The device clock goes back an hour, yet the second answer must still be later than the
    // first.
    engine.Away(TimeSpan::FromHours(-1));
    backend.SetAnswerDelay(EBackendCall::GetTime, 2.0f);
    backend.GetTime(Into(times));
    // With a delay of 2 seconds the answer is still out after 1.9 and has arrived after 2.1.
    engine.Step(1.9);
    ASSERT_EQ(times.size(), 1U);
    engine.Step(0.2);
    ASSERT_EQ(times.size(), 2U);
    EXPECT_GT(times[1].value, times[0].value);
}

TEST_F(LocalBackendTest, ABoardShowsTheScoreThatWasSentJustBefore) {
    const std::string me = Login().value;
    Answers<Leaderboard> boards;
    backend.UpdatePlayerStatistic("cups", 2'000'000'000, {});
    // No step lies between the two calls, so the score has to be stored before the board is read.
    // The 13 rows are the player and twelve rivals.
    backend.GetLeaderboard("cups", 0, 20, Into(boards));
    engine.Step(0.2);
    EXPECT_EQ(boards.at(0).value.size(), 13U);
    EXPECT_EQ(boards.at(0).value.at(0).playerId, me);
}

TEST_F(LocalBackendTest, TheNextFestivalIsAnnouncedWhenOneEnds) {
    Login();
    const JsonDocument first = Festival();
    const auto date = [](const JsonDocument& festival, const char* key) { return festival.Root().Get<DateTime>(key); };
    EXPECT_LE(date(first, "startDate"), engine.Clock().UtcNow());

    // One tick before the end the first festival is still the answer. Reading it steps the engine
    // by 0.1 seconds, which carries the clock past the end, so the next request returns the second
    // festival.
    engine.Clock().Set(date(first, "endDate") - TimeSpan(1));
    EXPECT_EQ(date(Festival(), "startDate"), date(first, "startDate"));
    const JsonDocument second = Festival();
    // The next festival does not start before the results of the first are due, and its ids are
    // new, so the two share no leaderboard.
    EXPECT_GE(date(second, "startDate"), date(first, "resultDate"));
    for (const char* key : {"id", "leaderboardId"}) {
        EXPECT_NE(second.Root().Get<std::string>(key), first.Root().Get<std::string>(key));
    }

    // Data published by hand wins over the generated festival and is returned unchanged, even
    // without dates.
    backend.Store().PublishTitleData("FestivalProd", R"({"id": "by hand"})");
    EXPECT_EQ(Festival().Root().Get<std::string>("id"), "by hand");
}

} // namespace
} // namespace Orvane::Testing
