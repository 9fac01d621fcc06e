/*
 * Plays the weekly festival from announcement to prizes as a player would: taps, waits and clock
 * jumps drive the game, and the tests then check the screens, texts and state it shows or the rows
 * its local backend holds. Most tests call ReachSecondRestaurant, then Join, earn or are handed
 * cups, and leave the farm or let the festival end. Join stores the home coins in coinsAtHome,
 * which PlayThroughTheEnd and several tests compare with later, so it has to run first. The setup
 * is changed only while no game runs, which is why tests that play several games call Stop between
 * them.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include <fmt/core.h>

#include "engine/audio/audio_mixer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/time/time_system.h"
#include "framework/presentation/localize/i_localize.h"
#include "game/data/common/event_extension.h"
#include "game/data/quest/quest_data.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_festival_service.h"
#include "game/services/abstraction/i_hero_service.h"
#include "game/services/abstraction/i_idle_income_service.h"
#include "game/services/abstraction/i_leaderboard_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_profile_service.h"
#include "game/services/abstraction/i_quest_service.h"
#include "game/services/abstraction/i_upgrade_data_item.h"
#include "game/services/abstraction/i_upgrade_service.h"
#include "game/services/restaurant/idle_income_service.h"
#include "game/ui/festival/festival_rules_screen.h"
#include "game/ui/festival/leaderboard_item.h"
#include "game/ui/popups/invenstor_offer_screen.h"
#include "platform/local/backend/backend_store.h"
#include "tests/support/hud_cover.h"
#include "tests/support/paths.h"
#include "tests/support/playtest_fixture.h"

namespace Pellory::Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::MatchesRegex;
using ::testing::Not;

constexpr std::string_view FESTIVAL_BUTTON = "MainMenuScreen/festivalButton";
constexpr std::string_view HERO = "MadScarecrow";

/// Plays the packaged weekly festival, which runs when the fixture's clock starts.
class FestivalTest : public PlaytestFixture {
protected:
    // The overlays are laid in the constructor so that they are in place before a test body first
    // starts the game.
    FestivalTest() {
        for (const char* guided : {"Restaurant01Configuration", "Restaurant02Configuration"}) {
            Overlay(fmt::format("{}.unguided.json", guided), R"({"_firstTutorialName": ""})");
        }
    }

    // Starts the game itself, unlocks the next level through the service and restarts, so that the
    // game comes up with the unlock made. Loops that call it again first Stop the game and switch
    // to another data folder, because on the same one it would unlock a further level.
    void ReachSecondRestaurant() {
        Start();
        Get<ILevelService>().UnlockNextLevel();
        Restart();
        Play(20);
        Settle();
    }

    /// Waits out the loading screen, and closes whatever has come up by itself.
    void Settle() const {
        // Gives a loading screen that was only just asked for time to open; otherwise the wait
        // below could find none and end at once.
        Wait(1);
        WaitUntil([&] { return !IsOpen("LoadingScreen"); });
        // One remaining screen is the main menu and stays. The limit of five tries matters because
        // a screen may refuse the back key, as FestivalResultScreen does while prizes are
        // unclaimed; Settle then returns with it still open instead of looping for ever.
        for (int tries = 0; tries < 5 && State().screens.size() > 1; ++tries) {
            Run(CanTap("collectButton") ? "tap collectButton" : "back");
            Wait(1);
        }
    }

    // The one festival button leads to different screens: FestivalInfoScreen before the start,
    // EnterFestivalScreen while it runs, FestivalQuestScreen on the farm and FestivalResultScreen
    // after the end. The argument doesn't choose among them; it names the one that the current
    // state must bring up.
    void Open(std::string_view screen) const {
        Tap(FESTIVAL_BUTTON);
        WaitUntil([&] { return IsOpen(screen); }, 1);
        Wait(1);
    }

    void Join() {
        Open("EnterFestivalScreen");
        // Read before the join button is tapped, because State().coins shows the farm's purse from
        // then on.
        coinsAtHome = State().coins;
        Tap("EnterFestivalScreen/joinButton");
        Settle();
        // A failed ASSERT in a helper returns from the helper alone, so the calling test carries
        // on after it.
        ASSERT_EQ(State().mode, EGamplayType::Festival);
    }

    void PlayFarm(double seconds) const {
        Play(seconds);
        Settle();
    }

    // Works only on the farm, where the festival button opens the quest screen that holds the
    // leaderboard tab.
    void OpenBoard() const {
        Open("FestivalQuestScreen");
        Tap("leaderboardTab");
        Wait(1);
    }

    /// "name: cups" for every row, scrolled into view or not.
    std::vector<std::string> BoardRows() const {
        std::vector<std::string> rows;
        for (const LeaderboardItem* item : GetEngine().Root().GetBehavioursInChildren<LeaderboardItem>()) {
            // Hidden row objects stay in the tree and would otherwise be listed with whatever they
            // last showed.
            if (const SceneObject& row = item->Object(); row.IsActiveInHierarchy()) {
                // PlainText gives the name as it was typed, even if it looks like markup: a player
                // called "<size=9>Ann" is listed as "<size=9>Ann: 70000".
                rows.push_back(row.Find("playerName")->GetBehaviour<Label>()->PlainText() + ": " +
                               row.Find("score/label")->GetBehaviour<Label>()->PlainText());
            }
        }
        return rows;
    }

    // No confirming tap follows the typing; Settle then closes the screens that the two taps
    // opened.
    void Rename(std::string_view name) const {
        Tap("settingButton");
        Tap("editUsernameButton");
        Session().Type(name);
        Wait(1);
        Settle();
    }

    /// Stands in for hours of play.
    void WinCups(int cups) const {
        // The flag is true here, as callers look for these cups on the board about a second later.
        // The tests of delayed sending pass false.
        Board().SubmitScore(cups, true);
        Wait(1);
    }

    // Away takes a span, so the date is turned into one from the engine's clock at the moment of
    // the call. The date has to lie ahead.
    void AwayUntil(DateTime date) const { Away(date - GetEngine().Clock().UtcNow()); }

    void PlayThroughTheEnd() const {
        // Stops 20 seconds short, so that the festival ends while the game is running and not
        // during the jump.
        AwayUntil(Festival().EndDate() - TimeSpan::FromSeconds(20));
        Wait(2);
        Settle();
        WaitUntil([&] { return IsOpen("FestivalResultScreen"); });
        // Compared before any idle income is collected below, since collecting adds to the home
        // coins. A difference here means that farm coins came home or home coins were lost.
        EXPECT_EQ(State().coins, coinsAtHome);
        Wait(3);
        // The restaurant's idle income can come up over the result screen and has to be cleared
        // before callers tap the prizes.
        if (IsOpen("IdleIncomeScreen")) {
            Tap("collectButton");
            Wait(1);
        }
    }

    // Counts a source only if it plays, loops and is audible, which leaves out one-shot sounds and
    // tracks faded to zero. A single name in the result therefore means that one track alone is
    // heard.
    std::vector<std::string> Music() const {
        std::vector<std::string> names;
        for (const AudioSource& source : GetEngine().GetSystem<AudioMixer>().Sources()) {
            if (source.IsPlaying() && source.IsLooping() && source.Volume() > 0) {
                names.push_back(source.Clip()->Name());
            }
        }
        return names;
    }

    /// The player's cups as the backend has them.
    int OnBoard(const std::string& leaderboardId) const {
        for (const LeaderboardRow& row : Backend().Store().RowsAround(leaderboardId, Board().UserId(), 1)) {
            // The id is compared because the one row returned need not be the player's. The result
            // is 0 both for a player without a row and for one whose row holds no cups.
            if (row.playerId == Board().UserId()) {
                return row.value;
            }
        }
        return 0;
    }

    int HeroCards() const { return Get<IHeroService>().GetCartCount(HERO); }
    // Looked up on each call instead of being kept, so tests can go on using these accessors after
    // a Restart or a Stop and Start.
    IFestivalService& Festival() const { return Get<IFestivalService>(); }
    ILeaderboardService& Board() const { return Get<ILeaderboardService>(); }
    LocalBackend& Backend() const { return Platform().backend; }

    // Kept as the text the game displays, such as "0.00", so the comparisons are of displayed
    // amounts.
    std::string coinsAtHome;
};

TEST_F(FestivalTest, OneRunsFromItsAnnouncementToItsPrizesAndTheNextStartsClean) {
    // A Sunday at 23:00, one hour before the festival opens on Monday at midnight, so the
    // announcement is what the button shows first.
    setup.now = *DateTime::FromCalendar(2027, 1, 3, 23);
    ReachSecondRestaurant();
    Open("FestivalInfoScreen");
    EXPECT_THAT(Texts(), IsSupersetOf({"Harvest Fair", "Starts in", "1000"}));
    Tap("rulesButton");
    Wait(1);
    // The hour and "AM" are joined by a no-break space; an ordinary space in the expected text
    // would not match.
    EXPECT_THAT(Texts(), Contains(HasSubstr("Monday at 12\u00A0AM")));
    Settle();

    AwayUntil(Festival().StartDate() + TimeSpan::FromMinutes(1));
    Settle();
    // Stations and upgrades are recorded before joining, because the farm has its own and the
    // restaurant's must come back unchanged after the end.
    const std::vector<StationState> stationsAtHome = State().stations;
    const int upgradesAtHome = Get<IUpgradeService>().GetAvailableUpgradesCount();
    Join();
    EXPECT_EQ(State().coins, "0.00");
    EXPECT_EQ(State().stations.size(), 16);
    // The minute has to be long enough to earn some cups and to complete quest 0, which is claimed
    // next.
    PlayFarm(60);
    EXPECT_THAT(Music(), ElementsAre("MusicFarm"));
    EXPECT_GT(Board().UserSavedScore(), 0);

    Open("FestivalQuestScreen");
    Tap("QuestItem/claimButton");
    Wait(1);
    EXPECT_TRUE(Get<IQuestService>().GetQuestData(0).IsRewardClaimed());
    EXPECT_FALSE(IsOpen("FestivalQuestScreen"));

    // Enough cups to lead the board. The check below then wants exactly three rows: the player
    // first, followed by two whose names carry "(bot)".
    WinCups(100'000);
    OpenBoard();
    EXPECT_THAT(BoardRows(), ElementsAre(Not(HasSubstr("(bot)")), HasSubstr("(bot)"), HasSubstr("(bot)")));
    Settle();

    PlayThroughTheEnd();
    EXPECT_EQ(State().mode, EGamplayType::Normal);
    EXPECT_EQ(State().stations, stationsAtHome);
    EXPECT_EQ(Get<IUpgradeService>().GetAvailableUpgradesCount(), upgradesAtHome);
    EXPECT_THAT(Music(), ElementsAre("MusicAmerica"));
    EXPECT_THAT(Texts(), IsSupersetOf({"Harvest Fair", "1000", "Patches"}));
    // While prizes are unclaimed there are two ways to lose them by leaving, the close button and
    // the back key, and both must be blocked.
    EXPECT_FALSE(CanTap("FestivalResultScreen/closeButton"));
    Run("back");
    Wait(1);
    EXPECT_TRUE(IsOpen("FestivalResultScreen")) << "The back key left both prizes unclaimed";

    const int gems = State().gems;
    Tap("claimHeroButton");
    // The second tap is deliberate: claiming twice in a row must still give a single card.
    Tap("claimHeroButton");
    EXPECT_EQ(HeroCards(), 1);
    Run("back");
    Wait(1);
    EXPECT_TRUE(IsOpen("FestivalResultScreen")) << "The back key left the gems unclaimed";
    Tap("FestivalResultScreen/claimButton");
    Wait(1);
    EXPECT_FALSE(IsOpen("FestivalResultScreen"));
    // The rank prize is 1000 gems. The count taken before the claims is used again after the
    // restart, where a second claim must leave it unchanged.
    EXPECT_EQ(State().gems, gems + 1000);

    // By now the backend announces next week's festival, which must not reopen the claims.
    Restart(TimeSpan::FromHours(1));
    Settle();
    Open("FestivalResultScreen");
    EXPECT_LT(Festival().RemainingTimeToSeeResults(), TimeSpan::FromDays(2));
    Tap("claimHeroButton");
    Tap("FestivalResultScreen/claimButton");
    EXPECT_THAT(Texts(), Contains("You already have this prize"));
    EXPECT_EQ(HeroCards(), 1);
    EXPECT_EQ(State().gems, gems + 1000);
    Tap("rulesButton");
    Wait(1);
    // Opened from the result screen, the rules must not speak of an opening day, although next
    // week's festival is already announced.
    EXPECT_THAT(Texts(), Not(Contains(HasSubstr("opens on"))));

    // Two days later the next festival is running. Coins, station levels, cups and quest progress
    // all changed during the first one, so each check below would catch something carried over.
    Restart(TimeSpan::FromDays(2));
    Settle();
    Join();
    EXPECT_EQ(State().coins, "0.00");
    EXPECT_EQ(State().stations.front().level, 0);
    EXPECT_EQ(Board().UserSavedScore(), 0);
    EXPECT_FALSE(Get<IQuestService>().GetQuestData(0).IsQuestComplete());
}

/// The furniture of the restaurants' dressings, which would make the farm look like one of them.
std::set<std::string> RestaurantFurniture() {
    std::set<std::string> pictures;
    // Captures the name alone: from "sprite": "furniture/red_chair" it takes furniture/red_chair.
    // Exactly one space must follow the colon, and the name may hold only small letters and
    // underscores; anything else is passed over or cut short.
    const std::regex furniture(R"re("sprite": "(furniture/[a-z_]+)")re");
    for (const auto& file : std::filesystem::recursive_directory_iterator(SourceDir() / "assets/restaurants")) {
        // Only the file's immediate parent folder is compared, so a file in a folder nested below
        // "farm" would be read as a restaurant's.
        if (!file.is_regular_file() || file.path().parent_path().filename() == "farm") {
            continue;
        }
        std::ifstream stream(file.path());
        const std::string text{std::istreambuf_iterator<char>(stream), {}};
        // The iterators point into text, which must stay alive and unchanged during the loop. A
        // default-constructed iterator marks the end.
        for (std::sregex_iterator found(text.begin(), text.end(), furniture); found != std::sregex_iterator();
             ++found) {
            pictures.insert((*found)[1]);
        }
    }
    return pictures;
}

// A quest's row shows the chest that claiming it gives, whichever kind that is.
TEST_F(FestivalTest, AQuestShowsTheChestItGives) {
    // Each quest needs a single customer, so half a minute of play completes all three, and each
    // gives a different chest.
    Overlay("tables/festival/QuestsCollection.json", R"({"_collection": [
        {"type": "ServeCustomerQuest", "_recipeCount": 1, "_reward": {"_rewardType": "Chest", "_chestType": "Common", "_count": 1}},
        {"type": "ServeCustomerQuest", "_recipeCount": 1, "_reward": {"_rewardType": "Chest", "_chestType": "Magic", "_count": 1}},
        {"type": "ServeCustomerQuest", "_recipeCount": 1, "_reward": {"_rewardType": "Chest", "_chestType": "Wonder", "_count": 1}}]})");
    ReachSecondRestaurant();
    Join();
    PlayFarm(30);
    const auto sprite = [](const SceneObject* object) {
        // Copies the name, so it remains valid after the claim has taken the row and its screen
        // away.
        return std::string(object->GetBehaviour<Image>()->SpriteName());
    };
    std::set<std::string> shown;
    // The counter only numbers the rounds. Each round claims whichever quest row the target lookup
    // finds, so the order of the chests doesn't matter.
    for (int quest = 0; quest < 3; ++quest) {
        SCOPED_TRACE(fmt::format("quest {}", quest));
        Open("FestivalQuestScreen");
        const std::string row = sprite(FindTarget(Targets(), "QuestItem/claimButton")->object->Find("icon"));
        shown.insert(row);
        Tap("QuestItem/claimButton");
        WaitUntil([&] { return IsOpen("ChestScreen"); }, 2);
        EXPECT_EQ(sprite(GetEngine().Root().Find("ChestScreen/closedChest")), row);
        // Opening a chest takes a number of taps that the test doesn't fix; it goes on until the
        // screen has closed.
        while (IsOpen("ChestScreen")) {
            Tap("ChestScreen");
        }
        Settle();
    }
    // Matching each chest to its row is not enough, since one picture used for all three would
    // pass that. Three distinct names are needed.
    EXPECT_EQ(shown.size(), 3u);
}

// The fair between the market and the upper fields waits above the view, to be scrolled to, instead of peeking out
// between the head-up display's widgets.
TEST_F(FestivalTest, TheFairStandsClearOfTheHudAtAnySize) {
    for (const ScreenSize size : {ScreenSize{540, 960}, ScreenSize{1080, 2340}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        setup.size = size;
        // A folder of its own for each height, "960" and "2340", makes each pass a new game
        // instead of a continuation of the last one.
        setup.dataFolder = DataDir().Path() / fmt::format("{}", size.height);
        ReachSecondRestaurant();
        Join();
        Wait(3);
        EXPECT_THAT(PicturesUnderTheHud(GetEngine(), *GetEngine().Root().Find("scenery/fair")), ::testing::IsEmpty());
        Stop();
    }
    setup.dataFolder = DataDir().Path();
}

// However tall the window, entered again and again and after a renovation, the farm stands alone in its place and
// shows nothing of a restaurant.
TEST_F(FestivalTest, TheFarmShowsNothingOfARestaurantAtAnySize) {
    setup.size = {1080, 2340};
    ReachSecondRestaurant();
    const std::set<std::string> furniture = RestaurantFurniture();
    // With an empty list the comparison below would pass without checking anything.
    ASSERT_FALSE(furniture.empty());
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE(fmt::format("visit {}", visit + 1));
        // The first two visits show that entering again leaves nothing behind; before the third,
        // the restaurant itself is replaced.
        if (visit == 2) {
            // A renovation in this run, which puts one restaurant in place of another.
            Get<IScreenStack>().ClearScreens(false);
            BroadcastEvent<EEventType::OnLevelClose>(Get<IEvent>());
            BroadcastEvent<EEventType::OnRenovateLevel>(Get<IEvent>());
            Play(20);
            Settle();
            // Confirms that the renovation took place; without it the third visit would merely
            // repeat the second.
            ASSERT_EQ(State().restaurant, 2);
        }
        Join();
        const SceneObject& place = *GetEngine().Root().Find("LevelPlace");
        // The farm must be the only child: a restaurant left in place, or a farm from an earlier
        // visit, would make it two.
        ASSERT_EQ(place.ChildCount(), 1);
        EXPECT_EQ(place.Children()[0]->Name(), "Festival_Farm");
        const auto sprites = place.Children()[0]->GetBehavioursInChildren<SpriteRenderer>();
        // Guards against a farm that is still empty, for which the loop below would have nothing
        // to find.
        ASSERT_GT(sprites.size(), 100u);
        for (const SpriteRenderer* sprite : sprites) {
            EXPECT_EQ(furniture.count(sprite->SpriteName()), 0) << sprite->Object().Path();
        }
        Tap("backToMainLevelButton");
        Settle();
        ASSERT_EQ(State().mode, EGamplayType::Normal);
    }
}

// The farm's list names every item once, in both languages, and pictures its produce, not a restaurant's dishes.
TEST_F(FestivalTest, TheFarmsUpgradesEachHaveATitleOfTheirOwnAndAPictureOfTheFarm) {
    ReachSecondRestaurant();
    Join();
    const std::vector<IndexedUpgradeItem> items = Get<IUpgradeService>().GetUpgradeDataItems();
    ASSERT_GT(items.size(), 60u);
    for (const ELanguageType language : {ELanguageType::En, ELanguageType::Fr}) {
        Get<ILocalize>().ChangeLanguage(language);
        // Counts translated texts, not keys, so two items with different keys but the same wording
        // are caught. The map starts empty for each language, as a title may be spelled alike in
        // both.
        std::map<std::string, int> titles;
        for (const IndexedUpgradeItem& indexed : items) {
            ++titles[Get<ILocalize>().GetTermTranslation(indexed.item->LocalizeTitleKey())];
        }
        for (const auto& [title, count] : titles) {
            EXPECT_EQ(count, 1) << '"' << title << "\" in " << EnumName(language);
        }
    }
    for (const IndexedUpgradeItem& indexed : items) {
        const EUpgradeType kind = indexed.item->UpgradeType();
        // Its guests are a restaurant's guests; its produce and its hands are its own.
        if (kind != EUpgradeType::AddCustomer) {
            // The picture a restaurant uses is named after the kind of upgrade, as AddCustomer
            // gives "icons/add_customer". A farm item that still has that name shows a
            // restaurant's picture.
            EXPECT_NE(indexed.item->ItemSprite(), "icons/" + ToSnakeCase(EnumName(kind))) << indexed.item->Title();
        }
    }
}

TEST_F(FestivalTest, ARunLeftOpenForWeeksOffersEachWeeksFestival) {
    setup.now = *DateTime::FromCalendar(2027, 1, 3, 23);
    ReachSecondRestaurant();
    std::vector<std::string> offered;
    // Starting on Sunday at 23:00, 21 daily jumps end on a Sunday at about 23:00, just short of
    // the fourth Monday. That is why three festivals are expected and not four.
    for (int day = 0; day < 21; ++day) {
        // The backend's counter runs on for the whole game, so each day is measured from its own
        // starting value.
        const int fetches = Backend().CallCount(EBackendCall::GetTitleData);
        Away(TimeSpan::FromDays(1));
        Settle();
        // One look at the update, and at most one at the festivals.
        EXPECT_LE(Backend().CallCount(EBackendCall::GetTitleData) - fetches, 2) << "day " << day;
        // Each festival is active on several of the days but is recorded once. Opening the entry
        // screen proves that the button really offers it.
        if (Festival().FestivalState() == EFestivalState::Active &&
            std::ranges::count(offered, Festival().CurrentFestivalId()) == 0) {
            Open("EnterFestivalScreen");
            offered.push_back(Festival().CurrentFestivalId());
            Settle();
        }
    }
    EXPECT_THAT(offered, ElementsAre("harvest-158", "harvest-159", "harvest-160"));
}

TEST_F(FestivalTest, TheBoardHoldsEveryCupEarnedHoweverTheVisitEnds) {
    // The refused calls below log errors, which this test has to declare as expected.
    expectsErrors = true;
    ReachSecondRestaurant();
    const auto leave = [&] { Tap("backToMainLevelButton"); };
    // All endings run in one game, in this order. The last one uses up the festival, so it must
    // stay last.
    const std::vector<std::pair<std::string, std::function<void()>>> endings = {
        {"focus lost", [&] { Away(TimeSpan::FromSeconds(10)); }},
        {"left", leave},
        {"quit", [&] { Restart(); }},
        {"festival over",
         [&] {
             // Leaving can't deliver the cups while updates fail. The backend answers again 30
             // seconds before the end, and the 40-second wait runs past it, so the cups have to be
             // sent without the player coming back.
             Backend().SetFailing(EBackendCall::UpdatePlayerStatistic, true);
             leave();
             AwayUntil(Festival().EndDate() - TimeSpan::FromSeconds(30));
             Backend().SetFailing(EBackendCall::UpdatePlayerStatistic, false);
             Wait(40);
         }},
    };
    for (const auto& [ending, end] : endings) {
        // Losing the focus leaves the player on the farm, while other endings lead home; only then
        // is joining again possible.
        if (State().mode != EGamplayType::Festival) {
            Settle();
            Join();
        }
        Wait(2);
        // The first goes at once; the others wait for a dish that never comes.
        for (int dish = 0; dish < 3; ++dish) {
            Board().SubmitScore(1, false);
        }
        // Both the total and the board's id are taken before the ending runs, because the end of a
        // festival can change what counts as current.
        const int cups = Board().UserSavedScore();
        const std::string leaderboardId = Festival().CurrentLeaderboardId();
        end();
        Wait(2);
        EXPECT_EQ(OnBoard(leaderboardId), cups) << ending;
    }
}

TEST_F(FestivalTest, CupsTheBoardRefusesAreSentAgainAtAPaceAndAllArriveOnceItAnswers) {
    expectsErrors = true;
    ReachSecondRestaurant();
    Join();
    const std::string leaderboardId = Festival().CurrentLeaderboardId();
    const auto earnFor = [&](double seconds) {
        // Two dishes a second, as a busy farm sells them.
        for (double played = 0; played < seconds; played += 0.5) {
            Board().SubmitScore(1, false);
            Wait(0.5);
        }
    };
    Backend().SetFailing(EBackendCall::UpdatePlayerStatistic, true);
    const int sentBefore = Backend().CallCount(EBackendCall::UpdatePlayerStatistic);
    // At the pace described below, a first try at 0 s and repeats at 2, 6, 14, 30, 62, 126, 246,
    // 366 and 486 s make ten calls in 600 s. The limit of twelve leaves a little room, while one
    // call per dish would make 1200.
    earnFor(600);
    // After 2, 4, 8 ... seconds, and every two minutes from 126 s on.
    EXPECT_LE(Backend().CallCount(EBackendCall::UpdatePlayerStatistic) - sentBefore, 12);
    EXPECT_LE(Session().ErrorCount(), 1) << "the refusal is logged once";

    Backend().SetFailing(EBackendCall::UpdatePlayerStatistic, false);
    // One second more than the longest pause of two minutes, so a repeat is sure to fall within
    // it, whatever the pause had grown to.
    earnFor(121);
    Wait(2);
    EXPECT_EQ(OnBoard(leaderboardId), Board().UserSavedScore());
}

TEST_F(FestivalTest, APlayerWhoChoseNoNameHasOneDefaultEverywhere) {
    ReachSecondRestaurant();
    const std::string name = Get<IProfileService>().DisplayName();
    // MatchesRegex wants the whole name to match: "Player-0a1b2c3d" passes, and anything before or
    // after it fails.
    EXPECT_THAT(name, MatchesRegex("Player-[0-9a-f]{8}"));
    Tap("settingButton");
    Wait(1);
    EXPECT_THAT(Texts(), Contains(name));
    Settle();

    Join();
    // Given straight after joining, before the new farm has earned anything, so the board can be
    // expected to show exactly 300.
    WinCups(300);
    OpenBoard();
    EXPECT_THAT(BoardRows(), Contains(name + ": 300"));
    // Reads the store directly, so the name is checked as the backend keeps it and not just as the
    // screen shows it.
    const Leaderboard rows = Backend().Store().RowsAround(Festival().CurrentLeaderboardId(), Board().UserId(), 1);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.front().displayName, name);
    Settle();

    PlayThroughTheEnd();
    EXPECT_THAT(Texts(), Contains(name));
}

TEST_F(FestivalTest, TwoGamesOnOneBackendSeeEachOther) {
    const TempDir shared;
    const TempDir secondGame;
    // Both games use this one backend file but separate data folders, which is what makes them two
    // players on one board.
    setup.settings.backendPath = shared.Path() / "backend.sqlite";
    const auto compete = [&](std::string_view name, int cups) {
        ReachSecondRestaurant();
        Rename(name);
        Join();
        WinCups(cups);
    };
    compete("<size=9>Ann", 70'000);
    Stop();

    // With the first game's folder the second run would be Ann again and not a rival.
    setup.dataFolder = secondGame.Path();
    ++setup.seed;
    compete("Bob", 60'000);
    OpenBoard();
    EXPECT_THAT(BoardRows(), IsSupersetOf({"<size=9>Ann: 70000", "Bob: 60000"}));
    Stop();

    // Goes back to Ann's folder. Start is enough, since her saved game already has the second
    // restaurant, and she must now see Bob, who played after she had stopped.
    setup.dataFolder = DataDir().Path();
    Start();
    Settle();
    Join();
    OpenBoard();
    EXPECT_THAT(BoardRows(), IsSupersetOf({"<size=9>Ann: 70000", "Bob: 60000"}));
}

TEST_F(FestivalTest, TheBoardListsEachRowOnceHoweverItsAnswersArrive) {
    ReachSecondRestaurant();
    Join();
    WinCups(500);
    OpenBoard();
    const std::vector<std::string> rows = BoardRows();
    EXPECT_GT(rows.size(), 10);
    EXPECT_EQ(std::set(rows.begin(), rows.end()).size(), rows.size());
    EXPECT_THAT(Texts(), Contains("Each player wins"));

    const auto revisit = [&] {
        Tap("questsTab");
        Tap("leaderboardTab");
    };
    Backend().SetAnswerDelay(EBackendCall::GetLeaderboard, 1);
    Backend().SetAnswerDelay(EBackendCall::GetLeaderboardAroundPlayer, 2);
    // The two answers take 1 and 2 seconds. After a pause of 0.2 the next visit begins before
    // either has come, and after 1.5 between the two, so answers to earlier visits arrive during
    // later ones. The last pause lets them all come in.
    for (const double pause : {0.2, 1.5, 0.2, 5.0}) {
        revisit();
        Wait(pause);
    }
    EXPECT_EQ(BoardRows(), rows);

    Backend().SetFailing(EBackendCall::GetLeaderboardAroundPlayer, true);
    revisit();
    // Longer than both delays, so the top rows have arrived and the refusal is known. Only the
    // three rows of the first answer are left.
    Wait(3.5);
    EXPECT_THAT(Texts(), Contains("Could not load the leaderboard"));
    EXPECT_EQ(BoardRows().size(), 3);
}

/// The board from its top, as "#rank" for a player's row and "[range prize]" for a range's header.
TEST_F(FestivalTest, EachRangeHeaderStandsOverTheRowsItDescribesAndTheBoardOpensAtItsTop) {
    // The packaged festival's prizes. Beyond rank 100 there is none, and only the player there is spoken to.
    const auto headerOf = [](int rank, int playersRank) -> std::string {
        const std::pair<int, const char*> ranges[] = {
            {6, "[4\u20136 200]"}, {10, "[7\u201310 100]"}, {100, "[11\u2013100 30]"}};
        // Takes the first range whose last rank is not passed: 9 is beyond 6 but within 10, which
        // gives the header for ranks 7 to 10. It doesn't treat the top three apart, so callers
        // have to.
        for (const auto& [last, header] : ranges) {
            if (rank <= last) {
                return header;
            }
        }
        // Past rank 100 the header depends on where the player is: "[unranked]" if the player is
        // there too, and "[101+]" if only others are.
        return playersRank > 100 ? "[unranked]" : "[101+]";
    };
    const auto board = [&] {
        std::vector<std::string> rows;
        const LeaderboardItem* first = GetEngine().Root().GetBehaviourInChildren<LeaderboardItem>();
        if (!first) {
            return rows;
        }
        // Headers and rows are children of one parent, and their order there is their order on the
        // board. What isn't a LeaderboardItem is taken for a header.
        for (const auto& child : first->Object().Parent()->Children()) {
            if (!child->IsActiveSelf()) {
                continue;
            }
            const auto text = [&](std::string_view part) {
                return std::string(child->Find(part)->GetBehaviour<Label>()->PlainText());
            };
            if (child->GetBehaviour<LeaderboardItem>()) {
                rows.push_back("#" + text("rank"));
            } else if (child->Find("unranked")->IsActiveSelf()) {
                rows.emplace_back("[unranked]");
            } else {
                const bool pays = child->Find("rewardLine")->IsActiveSelf();
                rows.push_back(
                    fmt::format("[{}{}]", text("rankLine/range"), pays ? " " + text("rewardLine/label") : ""));
            }
        }
        return rows;
    };
    std::ifstream file(SourceDir() / "assets/tables/LocalBackend.json");
    const std::string packaged((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Keeps the packaged schedules and cuts the file before its sample players, so that a list
    // made for each case can be appended below and the JSON closed again.
    const std::string schedules = packaged.substr(0, packaged.find("\"samplePlayers\""));
    // Rivals, and the cups that put the player at a rank: fewer than three, exactly ten, more than a hundred.
    const struct {
        int rivals;
        int cups;
        int rank;
    } cases[] = {{1, 50, 2}, {9, 650, 4}, {9, 150, 9}, {9, 50, 10}, {12, 450, 9}, {120, 2'150, 100}, {120, 150, 120}};
    for (const auto& [rivals, cups, rank] : cases) {
        // Rivals win 100 cups apart, the last of them 100.
        std::string players;
        for (int rival = 0; rival < rivals; ++rival) {
            // Nine rivals get 900 down to 100. With 650 cups the player is behind 900, 800 and 700
            // and so ranks 4th. With 120 rivals, 2150 cups leave 99 ahead and give rank 100. The
            // cups end in 50 to avoid ties.
            players += fmt::format("{}{{\"name\": \"Rival {}\", \"value\": {}}}", rival ? ", " : "", rival,
                                   (rivals - rival) * 100);
        }
        // Lives for one pass, which is why Stop comes at the end of it, before the folder is
        // removed.
        const TempDir data;
        setup.dataFolder = data.Path();
        Overlay("tables/LocalBackend.json", schedules + "\"samplePlayers\": [" + players + "]}");
        ReachSecondRestaurant();
        Join();
        WinCups(cups);
        OpenBoard();
        const std::vector<std::string> rows = board();
        SCOPED_TRACE(testing::PrintToString(rows));
        ASSERT_GE(rows.size(), 2);
        EXPECT_EQ(rows[0], "#1");
        // UserPosition counts from zero, while the ranks in the table start at one.
        EXPECT_EQ(Board().UserPosition(), rank - 1);
        std::string header;
        // Walks down the board and remembers the last header seen. Ranks above 3 must stand under
        // the header of their range, and the top three must come before any header.
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (rows[row].starts_with('[')) {
                EXPECT_NE(rows[row], header) << "A header repeats the one above it";
                header = rows[row];
                // Has to be fatal, as the next line reads the following row.
                ASSERT_LT(row + 1, rows.size());
                EXPECT_TRUE(rows[row + 1].starts_with('#')) << "A header over no row";
            } else if (const int shown = std::stoi(rows[row].substr(1)); shown > 3) {
                EXPECT_EQ(header, headerOf(shown, rank)) << rows[row];
            } else {
                EXPECT_EQ(header, "") << rows[row];
            }
        }
        // The header of the player's own range must appear exactly once. For a player in the top
        // three the expected count is 0: with rank 2, headerOf yields the header for ranks 4 to 6,
        // and a board of two has no such row.
        EXPECT_EQ(std::ranges::count(rows, headerOf(rank, rank)), rank > 3 ? 1 : 0);
        const auto* scroll =
            GetEngine().Root().GetBehaviourInChildren<LeaderboardItem>()->Object().GetBehaviourInParents<ScrollView>();
        EXPECT_EQ(scroll->NormalizedPosition(), 1.0f) << "The top three are out of sight";
        Stop();
    }
    setup.dataFolder = DataDir().Path();
}

TEST_F(FestivalTest, APlayerWhoLostATopPlaceStillFindsTheirRow) {
    ReachSecondRestaurant();
    Join();
    WinCups(100'000);
    OpenBoard();
    for (const char* rival : {"a", "b", "c"}) {
        BackendStore& store = Backend().Store();
        // Three rivals with twice the player's cups push the player from first to fourth. They are
        // written straight into the store, so the game learns of them only when the tab is opened
        // again.
        store.UpdateStatistic(store.Login("title", rival, true), Festival().CurrentLeaderboardId(), 200'000);
    }
    Tap("questsTab");
    Tap("leaderboardTab");
    Wait(1);
    EXPECT_THAT(BoardRows(), Contains(HasSubstr(": 100000")));
}

TEST_F(FestivalTest, NothingCanBeClaimedUntilTheResultHasArrivedOrAfterItHasExpired) {
    ReachSecondRestaurant();
    Join();
    WinCups(100'000);
    // The board is looked at while the festival runs, so a position is already known to the game;
    // that must not be enough to claim a prize.
    OpenBoard();
    Settle();
    // Set before the end, so that the final standing cannot arrive when the result screen asks for
    // it.
    Backend().SetFailing(EBackendCall::GetLeaderboardAroundPlayer, true);
    PlayThroughTheEnd();
    const int gems = State().gems;
    Tap("claimHeroButton");
    Tap("FestivalResultScreen/claimButton");
    EXPECT_EQ(State().gems, gems);
    EXPECT_EQ(HeroCards(), 0);
    // Closing works here, unlike with claimable prizes, so a missing result doesn't trap the
    // player.
    Tap("FestivalResultScreen/closeButton");

    Backend().SetFailing(EBackendCall::GetLeaderboardAroundPlayer, false);
    // Twenty seconds are left to see the results. The standing now arrives, so closing is blocked
    // again, and the screen has to go by itself when the time runs out.
    AwayUntil(Festival().ResultDate() - TimeSpan::FromSeconds(20));
    Settle();
    Open("FestivalResultScreen");
    EXPECT_FALSE(CanTap("FestivalResultScreen/closeButton"));
    WaitUntil([&] { return !IsOpen("FestivalResultScreen"); });
    Wait(1);
    // The button now stands for next week's festival, which has only its announcement to show.
    Open("FestivalInfoScreen");
    EXPECT_FALSE(IsOpen("FestivalResultScreen"));
    EXPECT_EQ(Festival().FestivalState(), EFestivalState::NotStarted);
}

TEST_F(FestivalTest, APlayerWhoNeverJoinedWinsNothingAndMayLeave) {
    ReachSecondRestaurant();
    AwayUntil(Festival().EndDate() - TimeSpan::FromSeconds(20));
    Settle();
    Open("EnterFestivalScreen");
    // The entry screen was opened some seconds before the end and stays open past it, so the tap
    // on its join button comes too late and must not lead to the farm.
    Wait(25);
    Tap("joinButton");
    Wait(1);
    EXPECT_EQ(State().mode, EGamplayType::Normal);

    Open("FestivalResultScreen");
    EXPECT_THAT(Texts(), Contains("You missed this one!"));
    const int gems = State().gems;
    Tap("FestivalResultScreen/claimButton");
    EXPECT_EQ(State().gems, gems);
    Tap("FestivalResultScreen/closeButton");

    // With nothing to claim, the back key leaves as the close button does.
    Open("FestivalResultScreen");
    Run("back");
    Wait(1);
    EXPECT_FALSE(IsOpen("FestivalResultScreen"));
}

TEST_F(FestivalTest, LosingTheNetworkLeadsHomeWithNothingLost) {
    ReachSecondRestaurant();
    // The first round leaves by the quit button within a second; the second touches nothing and
    // must be brought home within four.
    for (const bool tapsQuit : {true, false}) {
        const GameState home = State();
        Join();
        PlayFarm(40);
        const std::vector<StationState> farm = State().stations;
        const int cups = Board().UserSavedScore();

        Run("network off");
        Wait(1);
        Run("back");
        Wait(1);
        // Asserted after the back key, which therefore must not have closed this screen.
        ASSERT_TRUE(IsOpen("ConnectionLostScreen"));
        if (tapsQuit) {
            Tap("quitButton");
        }
        WaitUntil([&] { return State().mode == EGamplayType::Normal; }, tapsQuit ? 1 : 4);
        EXPECT_EQ(State().coins, coinsAtHome);
        Settle();
        EXPECT_THAT(State().screens, ElementsAre("MainMenuScreen"));
        EXPECT_EQ(State().stations, home.stations);

        Run("network on");
        Join();
        EXPECT_EQ(State().stations, farm);
        // At least as many, because the farm can go on selling for a moment after the count was
        // taken.
        EXPECT_GE(Board().UserSavedScore(), cups);
        Tap("backToMainLevelButton");
        Settle();
    }
}

TEST_F(FestivalTest, APauseOnTheFarmIsPaidOnceTheServersClockIsBack) {
    ReachSecondRestaurant();
    Join();
    PlayFarm(30);
    // The time answer takes three seconds, so a second or two after the return the game is still
    // waiting for it. The pause can only be paid once it has come.
    Backend().SetAnswerDelay(EBackendCall::GetTime, 3);
    Away(TimeSpan::FromHours(1));
    Wait(1);
    Run("back");
    Wait(1);
    EXPECT_TRUE(IsOpen("WeakConnectionScreen"));
    WaitUntil([&] { return IsOpen("IdleIncomeScreen"); });
    EXPECT_FALSE(IsOpen("WeakConnectionScreen"));
}

TEST_F(FestivalTest, EveryWaitForTheClockOnTheFarmLeadsOnByItself) {
    struct Case {
        const char* name;
        bool isFailing;
        /// Seconds until the backend answers the time.
        float answerDelay;
        TimeSpan away;
    };
    const Case cases[] = {{"a slow server after a short pause", false, 3, TimeSpan::FromSeconds(10)},
                          {"a failing clock after a short pause", true, 0, TimeSpan::FromSeconds(60)},
                          {"a failing clock after a long one", true, 0, TimeSpan::FromHours(1)},
                          {"a clock that never answers", false, 1e9f, TimeSpan::FromHours(1)}};
    ReachSecondRestaurant();
    Join();
    PlayFarm(30);
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        // Both settings are made anew for each case, so none inherits a failure or a delay from
        // the one before.
        Backend().SetFailing(EBackendCall::GetTime, one.isFailing);
        Backend().SetAnswerDelay(EBackendCall::GetTime, one.answerDelay);
        Away(one.away);
        // One second beyond the longest time the game waits for an answer, so even the clock that
        // never answers must have been given up by then.
        Wait(TimeSystem::LONGEST_ANSWER_SECONDS + 1);
        EXPECT_FALSE(IsOpen("WeakConnectionScreen"));
        // The pause alone decides whether there is income to show; a slow or failing clock must
        // neither hide it nor bring it up after a short pause.
        EXPECT_EQ(IsOpen("IdleIncomeScreen"), one.away > IdleIncomeService::IDLE_MIN_TIME);
        EXPECT_EQ(State().mode, EGamplayType::Festival);
        if (IsOpen("IdleIncomeScreen")) {
            Tap("collectButton");
            Wait(1);
        }
    }
}

TEST_F(FestivalTest, TheFarmsIdleIncomeStaysOnTheFarmWhenThePlayerIsSentHome) {
    ReachSecondRestaurant();
    Join();
    PlayFarm(30);
    Away(TimeSpan::FromHours(1));
    WaitUntil([&] { return IsOpen("IdleIncomeScreen"); });
    // Noted while the income is still uncollected, to check at the end that the farm's purse
    // received it.
    const CurrencyCarrier income = Get<IIdleIncomeService>().UnAchievedIncome();
    Run("network off");
    WaitUntil([&] { return State().mode == EGamplayType::Normal; });
    EXPECT_FALSE(IsOpen("IdleIncomeScreen"));
    EXPECT_EQ(State().coins, coinsAtHome);

    Run("network on");
    Settle();
    Open("EnterFestivalScreen");
    // Tapped directly instead of through Join, whose Settle would close an income screen that
    // wrongly came up again and so hide it from the check below.
    Tap("joinButton");
    Wait(5);
    EXPECT_THAT(State().screens, ElementsAre("MainMenuScreen"));
    EXPECT_TRUE(Get<ICurrencyService>().HaveCoin(income));
}

TEST_F(FestivalTest, SleepingThroughTheEndOnTheFarmStillPaysTheRestaurantsIdleIncome) {
    ReachSecondRestaurant();
    Join();
    PlayFarm(30);
    AwayUntil(Festival().EndDate() + TimeSpan::FromHours(1));
    // Settle is avoided here, because it would collect the income and close the very screens that
    // are to be checked.
    Wait(3);
    EXPECT_EQ(State().coins, coinsAtHome);
    EXPECT_THAT(State().screens, ElementsAre("MainMenuScreen", "FestivalResultScreen", "IdleIncomeScreen"));
}

TEST_F(FestivalTest, ABadDefinitionOrBackendFileLeavesTheRestaurantPlayable) {
    expectsErrors = true;
    const std::filesystem::path file = DataDir().Path() / "backend.sqlite";
    const auto expectPlayable = [&] {
        Play(40);
        Settle();
        EXPECT_GT(State().dishes, 0);
        EXPECT_FALSE(CanTap(FESTIVAL_BUTTON));
        Stop();
    };

    // Published before the game first starts. The id is a number, the date is no date, and the
    // closing brace is absent.
    BackendStore(file, {}).PublishTitleData("FestivalProd", R"({"id": 7, "startDate": "soon")");
    ReachSecondRestaurant();
    expectPlayable();
    {
        SqliteDatabase database(file);
        // Holds SQLite's exclusive lock, so the game cannot write to the file. The lock lasts as
        // long as the database object, and the block ends before the file is overwritten below.
        database.Run("BEGIN EXCLUSIVE");
        Start();
        expectPlayable();
    }
    // 4096 bytes without SQLite's header, so the file is no database at all.
    DataDir().Write("backend.sqlite", std::string(4096, 'x'));
    Start();
    expectPlayable();
}

TEST(FestivalRules, TheTimingNamesTheDayTheHourAndTheLengthInTheLanguage) {
    const DateTime friday = *DateTime::FromCalendar(2027, 1, 8, 15);
    const DateTime monday = *DateTime::FromCalendar(2027, 1, 4);
    const auto describe = [](DateTime start, DateTime end, std::map<std::string_view, std::string> terms) {
        // Terms are looked up with at, which throws for a missing key, so asking for a term
        // outside the map fails the test.
        return FestivalRulesScreen::DescribeTiming("@DAY, @HOUR, @TOTAL_HOURS", start, end,
                                                   [&](std::string_view term) { return terms.at(term); });
    };
    const std::map<std::string_view, std::string> english = {
        {"Monday", "Monday"}, {"Friday", "Friday"}, {"Clock_Cycle", "12"}, {"Clock_AM", "AM"}, {"Clock_PM", "PM"}};
    const std::map<std::string_view, std::string> french = {
        {"Monday", "lundi"}, {"Friday", "vendredi"}, {"Clock_Cycle", "24"}, {"Clock_AM", "h"}, {"Clock_PM", "h"}};
    // 47.6 hours are rounded to 48, and 15:00 becomes 3 because Clock_Cycle is "12". In French it
    // is "24", and the hour stays 15.
    EXPECT_EQ(describe(friday, friday + TimeSpan::FromHours(47.6), english), "Friday, 3\u00A0PM, 48");
    // Midnight reads 12 on the twelve-hour clock but 0 on the other one, and seven days are 168
    // hours.
    EXPECT_EQ(describe(monday, monday + TimeSpan::FromDays(7), english), "Monday, 12\u00A0AM, 168");
    EXPECT_EQ(describe(friday, friday + TimeSpan::FromHours(47.6), french), "vendredi, 15\u00A0h, 48");
    EXPECT_EQ(describe(monday, monday + TimeSpan::FromDays(7), french), "lundi, 0\u00A0h, 168");
    // A start after the end describes no festival, so the text is empty instead of holding
    // meaningless numbers.
    EXPECT_EQ(describe(DateTime::MaxValue(), DateTime::MinValue(), english), "");
}

TEST_F(FestivalTest, AnAdThatOutlastsTheFestivalPaysNoFarmCoinsAtHome) {
    ReachSecondRestaurant();
    Join();
    const CurrencyCarrier fortune(1.0, 4);
    Get<IScreenStack>()
        .ShowScreen<InvenstorOfferScreen>(InvenstorOfferScreen::SCREEN_NAME, ECanvasType::ScreenCanvas,
                                          EPreviousScreenAct::None)
        ->SetData(GiftData(fortune));
    Wait(1);
    Tap("InvenstorOfferScreen/watchAdButton");
    // The close button shows that the ad has run, but the test leaves it open, so the reward is
    // still pending when the festival ends.
    WaitUntil([&] { return CanTap("AdCard/closeButton"); }, 1);

    AwayUntil(Get<IFestivalService>().EndDate() + TimeSpan::FromMinutes(1));
    Wait(10);
    ASSERT_EQ(State().mode, EGamplayType::Normal);
    // The home purse must hold less than the offered amount before the ad for this to prove that
    // nothing was paid in.
    EXPECT_FALSE(Get<ICurrencyService>().HaveCoin(fortune));
}

} // namespace
} // namespace Pellory::Testing
