#include <cctype>
#include <map>
#include <ranges>
#include <regex>
#include <set>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/label.h"
#include "framework/presentation/localize/i_localize.h"
#include "framework/presentation/localize/localization_data.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "framework/presentation/ui/ui_main_config.h"
#include "game/data/chest/gift_data.h"
#include "game/data/chest/hero_chest_cart_base_data.h"
#include "game/data/shop/hero_pack_data.h"
#include "game/services/abstraction/i_chest_service.h"
#include "game/services/abstraction/i_decoration_service.h"
#include "game/services/abstraction/i_festival_service.h"
#include "game/services/abstraction/i_gameplay_service.h"
#include "game/services/abstraction/i_hero_service.h"
#include "game/services/abstraction/i_leaderboard_service.h"
#include "game/services/abstraction/i_pack_offers_service.h"
#include "game/services/abstraction/i_reward_service.h"
#include "game/ui/cards/power_up_cart_screen.h"
#include "game/ui/popups/invenstor_offer_screen.h"
#include "game/ui/shop/hero_pack_card.h"
#include "game/ui/shop/pack_offers_screen.h"
#include "game/ui/widgets/first_loading.h"
#include "tests/support/hud_fixture.h"

namespace Pellory::Testing {
namespace {

using ::testing::Contains;
using ::testing::ContainsRegex;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::Not;

/// "{Value}" and "@VALUE", which code fills in, and "${name}", which a template does; "No_Coin", a key; "7_10", where
/// code glued a range; "%90", a sign on the wrong side.
constexpr const char* UNFINISHED = "[{}]|@[A-Z]|[A-Za-z0-9]_[A-Za-z0-9]|%[0-9]";
/// A line that begins or ends in a blank: a stray separator left by code.
const std::regex LOOSE_LINE("(^|\n)[ \t]|[ \t](\n|$)");
constexpr TimeSpan ONE_HOUR = TimeSpan::FromHours(1);

/// Words of English texts that French texts rightly carry too, though no French term happens to hold them.
const std::set<std::string, std::less<>> SHARED_WORDS = {
    "k", "m", "b", "t", // big numbers, as the wallet writes them
    "s",                // seconds
};
/// Screens that set their texts as they show, and so take a new language only when the settings above them close.
const std::set<std::string_view> SHOWN_AGAIN_TO_FOLLOW = {
    "NewLevelUnlockedScreen", "UpgradeScreen",   "RenovatePopUp",       "RestaurantsMap",      "ChestScreen",
    "PackOffersScreen",       "HeroOfDayScreen", "FestivalRulesScreen", "FestivalQuestScreen", "FestivalResultScreen",
};
/// Where players' own names show, which may be in any language.
const std::regex PLAYER_NAME("playerName|usernameInput");

/// The words of a text, in lower case. Letters outside ASCII count as letters, so "pièces" is one word.
std::vector<std::string> WordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalpha(byte) || byte >= 0x80) {
            word += static_cast<char>(std::tolower(byte));
        } else if (!word.empty()) {
            words.push_back(std::exchange(word, {}));
        }
    }
    if (!word.empty()) {
        words.push_back(std::move(word));
    }
    return words;
}

ELanguageType OtherLanguage(ELanguageType language) {
    return language == ELanguageType::En ? ELanguageType::Fr : ELanguageType::En;
}

/// Tours the screens in the last restaurant, where the numbers are longest; in one language, or switching over each.
class ScreenTexts : public HudFixture, public ::testing::WithParamInterface<ELanguageType> {
protected:
    /// One state of a screen, and the way there.
    struct Visit {
        std::string_view screen;
        std::function<void()> reach;
    };

    void SetUp() override {
        StartIn(7);
        Get<ILocalize>().ChangeLanguage(GetParam());
        ReadTerms(ELanguageType::En);
        ReadTerms(ELanguageType::Fr);
    }

    void TearDown() override {
        EXPECT_THAT(_log.Lines(), Each(Not(HasSubstr("Localization ->"))));
        HudFixture::TearDown();
    }

    IScreenStack& Screens() const { return Get<IScreenStack>(); }
    IChestService& Chests() const { return Get<IChestService>(); }
    IFestivalService& Festival() const { return Get<IFestivalService>(); }

    void CloseAll() const {
        const std::vector<std::string> open = State().screens;
        for (const std::string& screen : open | std::views::drop(1) | std::views::reverse) {
            Screens().CloseScreen(screen, false);
            Wait(0.5);
        }
    }

    template <class T = IScreenItem>
    T& Show(std::string_view screen) const {
        CloseAll();
        return *Screens().ShowScreen<T>(screen, ECanvasType::ScreenCanvas, EPreviousScreenAct::None);
    }

    TimeSpan Until(DateTime date) const { return date - GetEngine().Clock().UtcNow(); }

    /// Also reads the labels that are scrolled out of sight.
    void ExpectReadable() const {
        GetEngine().GetSystem<CanvasSystem>().RefreshLayout();
        for (Label* label : GetEngine().Root().GetBehavioursInChildren<Label>()) {
            if (label->Object().IsActiveInHierarchy()) {
                ExpectFinished(label->PlainText(), std::regex_search(label->Object().Path(), PLAYER_NAME));
                EXPECT_FALSE(label->IsClipped()) << label->PlainText();
            }
        }
    }

    /// A text that reads as written for the player, in the language of the game: in French no word that only English
    /// texts hold, and in English none that only French texts hold.
    void ExpectFinished(const std::string& text, bool isName = false) const {
        const Reading& reading = _readings.at(Get<ILocalize>().CurrentLanguage());
        EXPECT_THAT(text, Not(ContainsRegex(UNFINISHED)));
        EXPECT_FALSE(std::regex_search(text, LOOSE_LINE)) << '"' << text << '"';
        // A key shown for want of its text, or a name from code; a key that reads the same as its text is a word.
        const auto term = reading.terms.find(text);
        EXPECT_TRUE(term == reading.terms.end() || term->second == text)
            << text << " is the term key of: " << term->second;
        if (!isName) {
            for (const std::string& word : WordsOf(text)) {
                EXPECT_FALSE(reading.foreignOnly.contains(word)) << "Foreign \"" << word << "\" in: " << text;
            }
        }
    }

    /// The terms of a language, and the words that only the other language's texts hold.
    void ReadTerms(ELanguageType language) {
        const auto table = [&](ELanguageType of) {
            return LocalizationData(GetEngine().Assets().Document(LocalizationData::GetAssetPath(of)));
        };
        const LocalizationData other = table(OtherLanguage(language));
        const LocalizationData played = table(language);
        Reading& reading = _readings[language];
        std::set<std::string, std::less<>> playedWords;
        for (const TermData& term : played.AllItems()) {
            reading.terms.emplace(term.key, term.content);
            for (std::string& word : WordsOf(term.content)) {
                playedWords.insert(std::move(word));
            }
        }
        for (const TermData& term : other.AllItems()) {
            for (std::string& word : WordsOf(term.content)) {
                if (!playedWords.contains(word) && !SHARED_WORDS.contains(word)) {
                    reading.foreignOnly.insert(std::move(word));
                }
            }
        }
    }

    /// As a player does it: the settings screen, opened over whatever is shown, and its language list. Gives false
    /// where the device's own sheet stands above the game and leaves the settings out of reach. `underSettings` looks
    /// at the game while the settings are still open, before their closing shows the screen beneath again.
    bool SwitchLanguage(const std::function<void()>& underSettings = [] {}) {
        const ELanguageType next = OtherLanguage(Get<ILocalize>().CurrentLanguage());
        const bool isOver = State().screens.back() != "SettingScreen";
        if (isOver) {
            Screens().ShowScreen("SettingScreen", ECanvasType::ScreenCanvas, EPreviousScreenAct::None);
            Wait(0.5);
            if (!CanTap("SettingScreen/languageDropdown")) {
                Screens().CloseScreen("SettingScreen", false);
                Wait(0.5);
                return false;
            }
        }
        Tap("SettingScreen/languageDropdown");
        Tap(next == ELanguageType::En ? "SettingScreen/option0" : "SettingScreen/option1");
        Wait(0.5);
        underSettings();
        if (isOver) {
            Tap("SettingScreen/closeButton");
        }
        Wait(1);
        EXPECT_EQ(Get<ILocalize>().CurrentLanguage(), next);
        return true;
    }

    Visit Shown(std::string_view screen) const {
        return {screen, [=, this] { Show(screen); }};
    }

    Visit Tapped(std::string_view screen, std::string_view target) const {
        return {screen, [=, this] { Tap(target); }};
    }

    Visit FromMenu(std::string_view screen, std::string_view target) const {
        return {screen, [=, this] {
                    CloseAll();
                    Tap(target);
                }};
    }

    Visit Investor(const GiftData& gift) const {
        const std::string_view screen = InvenstorOfferScreen::SCREEN_NAME;
        return {screen, [=, this] { Show<InvenstorOfferScreen>(screen).SetData(gift); }};
    }

    Visit Offer(EPackOffersTypes type) const {
        const std::string_view screen = PackOffersScreen::SCREEN_NAME;
        return {screen, [=, this] {
                    Get<IPackOffersService>().GivePackOffer(type);
                    Show<PackOffersScreen>(screen).SetData(type);
                }};
    }

    void OpenEveryStationAndCard() {
        RaiseStations(1);
        for (const ChestCardBaseData& card : Chests().HeroCardData()) {
            Get<IHeroService>().AddCart(card.CartName(), 1);
        }
        for (const ChestCardBaseData& card : Chests().DecorationCardData()) {
            Get<IDecorationService>().AddCart(card.CartName(), 1);
        }
    }

    /// In the order of play: each visit starts where the one before has left the game.
    std::vector<Visit> Tour() {
        return {
            {"MainMenuScreen", [] {}},
            Shown("NewLevelUnlockedScreen"),
            FromMenu("CardsCollectionScreen", "cardsButton"),
            FromMenu("DecorationInfoScreen", "selectDecorationButton"),
            Tapped("DecorationInfoScreen", "cards/blessing"),
            {"FoodMakerUnlockScreen", [this] { CloseAll(), OpenStation(); }},
            {"FoodMakerUpgradeScreen", [this] { OpenEveryStationAndCard(), OpenStation(); }},
            FromMenu("UpgradeScreen", "bar/upgradeButton"),
            Tapped("UpgradeScreen", "upgradeWithCoinButton"),
            FromMenu("RenovatePopUp", "renovateButton"),
            FromMenu("RestaurantsMap", "mapButton"),
            FromMenu("SettingScreen", "settingButton"),
            Investor(GiftData(CurrencyCarrier(999.0, 6))),
            Investor({EGiftTypes::Gem, 10}),
            Investor({EGiftTypes::CoinBooster, 5}),
            Investor({EGiftTypes::SpeedBooster, 2}),
            Shown("RateUsScreen"),
            Shown("RecommendedUpdateScreen"),
            Shown("ForceUpdateScreen"),

            FromMenu("CardsCollectionScreen", "cardsButton"),
            Tapped("PowerUpCartScreen", "CardsCollectionScreen/SweetyKate"),
            FromMenu("SelectHeroScreen", "slot1/heroSelectButton"),
            FromMenu("SelectHeroScreen", "slot2/heroSelectButton"),
            FromMenu("DecorationInfoScreen", "selectDecorationButton"),
            Tapped("SelectDecorationScreen", "cards/blessing"),
            {"ChestScreen", [this] { CloseAll(), Chests().UseLastChest(); }},

            Offer(EPackOffersTypes::Starter),
            Offer(EPackOffersTypes::Premium),
            Offer(EPackOffersTypes::Mega),
            Offer(EPackOffersTypes::Super),
            FromMenu("ShopScreen", "shopButton"),
            FromMenu("HeroOfDayScreen", "heroOfDayButton"),
            Offer(EPackOffersTypes::Super),
            Tapped("PackOffersScreen", "buyButton"),
            Tapped("ShopResultDialog", "cancelButton"),
            Offer(EPackOffersTypes::Super),
            Tapped("PackOffersScreen", "buyButton"),
            Tapped("ShopResultDialog", "payButton"),
            Tapped("PackOffersResultScreen", "successButton"),
            {"IdleIncomeScreen", [this] { CloseAll(), Away(ONE_HOUR); }},
            Tapped("MainMenuScreen", "collectButton"),

            Shown("WeakConnectionScreen"),
            Shown("ConnectYourInternetScreen"),
            FromMenu("EnterFestivalScreen", "festivalButton"),
            Tapped("FestivalRulesScreen", "rulesButton"),
            FromMenu("EnterFestivalScreen", "festivalButton"),
            Tapped("LoadingScreen", "joinButton"),
            Tapped("UpgradeScreen", "bar/upgradeButton"),
            {"MainMenuScreen", [this] { CloseAll(), Get<ILeaderboardService>().SubmitScore(500, true); }},
            Tapped("FestivalQuestScreen", "festivalButton"),
            Tapped("FestivalQuestScreen", "leaderboardTab"),
            {"MainMenuScreen", [this] { CloseAll(), Get<ILeaderboardService>().SubmitScore(90'000, true); }},
            Tapped("FestivalQuestScreen", "festivalButton"),
            Tapped("FestivalQuestScreen", "leaderboardTab"),
            {"ConnectionLostScreen", [this] { CloseAll(), Run("network off"); }},
            {"MainMenuScreen", [this] { Tap("quitButton"), Run("network on"), Wait(5); }},
            {"IdleIncomeScreen", [this] { Away(Until(Festival().EndDate()) + ONE_HOUR), Wait(3); }},
            FromMenu("FestivalResultScreen", "festivalButton"),
            Tapped("FestivalResultScreen", "claimButton"),
            Tapped("FestivalResultScreen", "claimButton"),
            Tapped("MainMenuScreen", "claimHeroButton"),
            {"IdleIncomeScreen", [this] { Restart(Until(Festival().ResultDate()) + ONE_HOUR), Wait(3); }},
            FromMenu("FestivalInfoScreen", "festivalButton"),
            FromMenu("ShopScreen", "shopButton"),
            Tapped("ShopScreen", "ShopScreen/buyButton"),
            Tapped("ShopResultDialog", "payButton"),
        };
    }

private:
    struct Reading {
        std::map<std::string, std::string, std::less<>> terms;
        std::set<std::string, std::less<>> foreignOnly;
    };

    Log::Capture _log;
    std::map<ELanguageType, Reading> _readings;
};

TEST_P(ScreenTexts, EveryScreenIsWhollyReadable) {
    std::set<std::string> unvisited;
    const auto config = GetEngine().Assets().Read<UIMainConfig>(UIMainConfig::RESOURCES_PATH);
    for (const UIScreenItemData& item : config.ScreenItems()) {
        unvisited.insert(item.ScreenKey());
    }

    int number = 0;
    for (const Visit& visit : Tour()) {
        SCOPED_TRACE(fmt::format("Visit {}: {}", ++number, visit.screen));
        visit.reach();
        Wait(1);
        ASSERT_EQ(State().screens.back(), visit.screen);
        ExpectReadable();
        unvisited.erase(std::string(visit.screen));
    }
    EXPECT_THAT(unvisited, ::testing::IsEmpty());
}

// Every screen is seen as it first shows, then again after the language is changed over it: at once, under the
// settings, and once these have closed. Each change starts the next visit in the other language, so the two rounds of
// the suite see every screen switched both ways.
TEST_P(ScreenTexts, EveryScreenFollowsAChangeOfLanguage) {
    int number = 0;
    for (const Visit& visit : Tour()) {
        SCOPED_TRACE(
            fmt::format("Visit {}: {} in {}", ++number, visit.screen, EnumName(Get<ILocalize>().CurrentLanguage())));
        visit.reach();
        Wait(1);
        ASSERT_EQ(State().screens.back(), visit.screen);
        ExpectReadable();
        const bool isSwitched = SwitchLanguage([&] {
            if (!SHOWN_AGAIN_TO_FOLLOW.contains(visit.screen)) {
                SCOPED_TRACE("under the settings");
                ExpectReadable();
            }
        });
        if (!isSwitched) {
            continue;
        }
        SCOPED_TRACE(fmt::format("switched to {}", EnumName(Get<ILocalize>().CurrentLanguage())));
        ASSERT_EQ(State().screens.back(), visit.screen);
        ExpectReadable();
    }
}

TEST_P(ScreenTexts, EveryCardIsWhollyReadable) {
    auto& screen = Show<PowerUpCartScreen>(PowerUpCartScreen::SCREEN_NAME);
    const auto expectReadable = [&](const auto& cards) {
        for (const ChestCardBaseData& card : cards) {
            screen.StartRoutine(screen.SetData(card, 0, false));
            Wait(0.05);
            ExpectReadable();
        }
    };
    expectReadable(Chests().HeroCardData());
    expectReadable(Chests().DecorationCardData());
}

TEST_P(ScreenTexts, ACountdownAbbreviatesItsUnitsInTheLanguage) {
    const std::map<ELanguageType, std::string> days = {{ELanguageType::En, "D"}, {ELanguageType::Fr, "J"}};
    EXPECT_EQ(Get<IUserInterfaceService>().FestivalTimeFormat(TimeSpan::FromMinutes(5 * 24 * 60 + 14 * 60 + 5)),
              fmt::format("5<size=18>{}</size> 14<size=18>H</size> 5<size=18>M</size>", days.at(GetParam())));
}

TEST_P(ScreenTexts, TheFestivalRulesGiveItsStartInTheLanguage) {
    const std::map<ELanguageType, std::string> start = {{ELanguageType::En, "on Monday at 12\u00A0AM (UTC)"},
                                                        {ELanguageType::Fr, "le lundi à 0\u00A0h (UTC)"}};
    for (const Visit& visit : Tour()) {
        visit.reach();
        Wait(1);
        if (visit.screen == "FestivalRulesScreen") {
            break;
        }
    }
    ASSERT_EQ(State().screens.back(), "FestivalRulesScreen");
    EXPECT_THAT(Texts(), Contains(HasSubstr(start.at(GetParam()))));
}

// The farm's upgrades share some texts with the kitchens', so these must fit a field as well as a stove; the others
// the farm words its own way, for it sells its goods at a market and serves no dishes at a counter.
TEST_P(ScreenTexts, TheFarmsUpgradesSayNothingOfCooking) {
    const std::set<std::string, std::less<>> cooking = {"cook", "cooks", "cooking", "préparation", "cuisson"};
    // Only in what the upgrades do: a farm title may well say that grandpa is back in service.
    const std::set<std::string, std::less<>> kitchen = {"dish", "dishes", "counter", "plat", "plats", "service"};
    for (const Visit& visit : Tour()) {
        visit.reach();
        Wait(1);
        if (visit.screen == "UpgradeScreen" &&
            Get<IGameplayService>().CurrentGameplayType() == EGamplayType::Festival) {
            break;
        }
    }
    ASSERT_EQ(Get<IGameplayService>().CurrentGameplayType(), EGamplayType::Festival);
    ASSERT_EQ(State().screens.back(), "UpgradeScreen");
    int descriptions = 0;
    for (Label* label : GetEngine().Root().GetBehavioursInChildren<Label>()) {
        if (label->Object().IsActiveInHierarchy()) {
            const bool isDescription = label->Object().Name() == "descriptionLabel";
            descriptions += isDescription;
            for (const std::string& word : WordsOf(label->PlainText())) {
                EXPECT_FALSE(cooking.contains(word)) << label->PlainText();
                EXPECT_FALSE(isDescription && kitchen.contains(word)) << label->PlainText();
            }
        }
    }
    EXPECT_GT(descriptions, 0);
}

// The table's team name is an identifier in English; the card and the store's product name must both read the
// team in the player's language, and the card must follow a change of language.
TEST_P(ScreenTexts, AHeroTeamReadsInTheLanguageOnItsCardAndItsProduct) {
    const std::regex article("^(La |Le |Les |L’)");
    const auto expectTeamsRead = [&] {
        const ELanguageType language = Get<ILocalize>().CurrentLanguage();
        const auto cards = GetEngine().Root().GetBehavioursInChildren<HeroPackCard>();
        ASSERT_FALSE(cards.empty());
        for (HeroPackCard* card : cards) {
            const std::string pack(card->ProductPackName());
            SCOPED_TRACE(fmt::format("{} in {}", pack, EnumName(language)));
            const HeroPackData* data = Get<IRewardService>().GetHeroPackDataByItemPackName(pack);
            ASSERT_TRUE(data);
            const std::string shown(card->Object().Find("packNameLabel")->GetBehaviour<Label>()->PlainText());
            ExpectFinished(shown);
            if (language == ELanguageType::En) {
                EXPECT_EQ(shown, data->TeamName());
            } else {
                EXPECT_THAT(shown, Not(HasSubstr(data->TeamName())));
            }
            EXPECT_THAT(Get<ILocalize>().GetTermTranslation("Product_" + pack),
                        HasSubstr(std::regex_replace(shown, article, "")));
        }
    };
    CloseAll();
    Tap("heroOfDayButton");
    Wait(1);
    ASSERT_EQ(State().screens.back(), "HeroOfDayScreen");
    expectTeamsRead();
    ASSERT_TRUE(SwitchLanguage());
    ASSERT_EQ(State().screens.back(), "HeroOfDayScreen");
    expectTeamsRead();
}

TEST_P(ScreenTexts, TheSplashIsWhollyReadable) {
    Stop();
    Launch();
    ASSERT_EQ(Get<ILocalize>().CurrentLanguage(), GetParam());
    const Handle<FirstLoading> splash = GetEngine().Root().GetBehaviourInChildren<FirstLoading>();
    ASSERT_TRUE(splash);
    for (int looks = 0; splash; ++looks) {
        ASSERT_LT(looks, 100);
        ExpectReadable();
        Wait(0.2);
    }
}

TEST_P(ScreenTexts, TheSplashSpeaksTheLanguageFromItsFirstFrame) {
    const std::map<ELanguageType, std::pair<std::string, std::string>> words = {
        {ELanguageType::En, {"Loading", "[0-9]{2,3}%"}}, {ELanguageType::Fr, {"Chargement", "[0-9]{2,3}\u00A0%"}}};
    const auto& [caption, percent] = words.at(GetParam());
    Stop();
    Launch();
    const Handle<FirstLoading> splash = GetEngine().Root().GetBehaviourInChildren<FirstLoading>();
    ASSERT_TRUE(splash);
    const auto text = [&](std::string_view part) {
        return std::string(splash->Object().Find(part)->GetBehaviour<Label>()->PlainText());
    };
    int framesWithNumber = 0;
    for (int frame = 0; splash; ++frame) {
        ASSERT_LT(frame, 600);
        const std::string shown = text("bar/percent");
        SCOPED_TRACE(fmt::format("frame {}: \"{}\" \"{}\"", frame, text("caption"), shown));
        if (!shown.empty()) {
            ++framesWithNumber;
            EXPECT_THAT(shown, ::testing::MatchesRegex(percent));
            EXPECT_EQ(text("caption"), caption);
        }
        Session().StepFrame();
    }
    EXPECT_GT(framesWithNumber, 60);
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenTexts, ::testing::Values(ELanguageType::En, ELanguageType::Fr),
                         [](const auto& row) { return std::string(EnumName(row.param)); });

} // namespace
} // namespace Pellory::Testing
