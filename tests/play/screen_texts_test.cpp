#include <ranges>
#include <set>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/label.h"
#include "framework/presentation/localize/i_localize.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "framework/presentation/ui/ui_main_config.h"
#include "game/data/chest/gift_data.h"
#include "game/data/chest/hero_chest_cart_base_data.h"
#include "game/services/abstraction/i_chest_service.h"
#include "game/services/abstraction/i_decoration_service.h"
#include "game/services/abstraction/i_festival_service.h"
#include "game/services/abstraction/i_hero_service.h"
#include "game/services/abstraction/i_leaderboard_service.h"
#include "game/services/abstraction/i_pack_offers_service.h"
#include "game/ui/cards/power_up_cart_screen.h"
#include "game/ui/popups/invenstor_offer_screen.h"
#include "game/ui/shop/pack_offers_screen.h"
#include "tests/support/hud_fixture.h"

namespace Pellory::Testing {
namespace {

using ::testing::ContainsRegex;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::Not;

/// "{Value}" and "@VALUE", which code fills in, and "${name}", which a template does.
constexpr const char* PLACEHOLDER = "[{}]|@[A-Z]";
constexpr TimeSpan ONE_HOUR = TimeSpan::FromHours(1);

/// Tours the screens in one language, in the last restaurant, where the numbers are longest.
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
                EXPECT_FALSE(label->IsClipped()) << label->PlainText();
                EXPECT_THAT(label->PlainText(), Not(ContainsRegex(PLACEHOLDER)));
            }
        }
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
            {"FoodMakerUnlockScreen", [this] { CloseAll(), OpenStation(); }},
            {"FoodMakerUpgradeScreen", [this] { OpenEveryStationAndCard(), OpenStation(); }},
            FromMenu("UpgradeScreen", "bar/upgradeButton"),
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
            {"ConnectionLostScreen", [this] { CloseAll(), Run("network off"); }},
            {"MainMenuScreen", [this] { Tap("quitButton"), Run("network on"), Wait(5); }},
            {"IdleIncomeScreen", [this] { Away(Until(Festival().EndDate()) + ONE_HOUR), Wait(3); }},
            FromMenu("FestivalResultScreen", "festivalButton"),
            {"IdleIncomeScreen", [this] { Restart(Until(Festival().ResultDate()) + ONE_HOUR), Wait(3); }},
            FromMenu("FestivalInfoScreen", "festivalButton"),
        };
    }

private:
    Log::Capture _log;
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

INSTANTIATE_TEST_SUITE_P(Languages, ScreenTexts, ::testing::Values(ELanguageType::En, ELanguageType::Fr),
                         [](const auto& row) { return std::string(EnumName(row.param)); });

} // namespace
} // namespace Pellory::Testing
