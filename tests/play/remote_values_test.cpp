/*
 * Publishes a wrong value for one remote key at a time and plays on, to show that the game stays
 * playable with it. Publish writes the file, brings the game back to it and checks the value in
 * use against the key's range; the tests then measure play, often against a baseline taken before
 * the first Publish. The suite runs once for every entry of MISTAKES, and a last test compares the
 * key groups with the packaged table.
 */
#include <fstream>
#include <regex>

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "game/data/chest/gift_data.h"
#include "game/data/common/event_extension.h"
#include "game/data/config/remote_config_data.h"
#include "game/services/abstraction/i_booster_service.h"
#include "game/services/abstraction/i_decoration_service.h"
#include "game/services/abstraction/i_gift_service.h"
#include "game/services/abstraction/i_hero_service.h"
#include "game/services/abstraction/i_remote_service.h"
#include "game/services/abstraction/i_restaurants_service.h"
#include "game/services/abstraction/i_reward_service.h"
#include "game/services/abstraction/i_shop_service.h"
#include "tests/support/hud_fixture.h"

namespace Pellory::Testing {
namespace {

using Keys = std::vector<std::string_view>;

/// The numeric keys, by what they affect.
const Keys CARD_KEYS{"CardBFactor", "CardPower", "GemCardBase", "GemCardPower"};
const Keys HERO_OF_DAY_KEYS{"HeroOfDayGemPrice1", "HeroOfDayGemPrice2"};
const Keys BOOSTER_KEYS{"InvestorIncomeOfferEffect",        "InvestorIncomeOfferTime",
                        "InvestorSpeedOfferWorkerMulti",    "InvestorSpeedOfferCustomerSMulti",
                        "InvestorSpeedOfferFoodmakerMulti", "InvestorSpeedOfferTime"};
const Keys INVESTOR_KEYS{"InvestorCoinOfferMulti", "InvestorGemOfferMaxGem", "InvestorShowInterval",
                         "InvestorVisibleInterval"};
// The test for this group publishes its first key only, so a second one needs a loop there to be
// tried; the same holds for SPEED_KEYS.
const Keys BOOST_KEYS{"PowerUp2xTime"};
const Keys PACK_KEYS{"CoinTimeWrapFactor", "PersecIncomeFactor"};
const Keys SPEED_KEYS{"LevelOneBaseSpeed"};
const Keys SWITCH_KEYS{
    "IsShowInterstitialAdEnable", "IsTutorialDarkPanelEnabled", "CheatEnable",  "RewardedAdOnRenovate",
    "isEventMonetizeGemBased",    "focus_on_progression",       "IdleCoinMulti"};

constexpr TimeSpan A_DAY = TimeSpan::FromDays(1);

/// Each test publishes one key of its group at a time, with the slip of the pen that the parameter holds, and plays.
class RemoteMistakeTest : public HudFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void Publish(std::string_view key) {
        // The parameter is pasted in as raw JSON, so 1e300 becomes a number and the quoted word a
        // string. Writing the whole file drops the key published before, which keeps to one
        // mistake at a time.
        DataDir().Write("remote_config.json", fmt::format(R"({{"{}": {}}})", key, GetParam()));
        // Going away for no time at all lets the running game take up the file. A Restart here
        // would cost SoldIn its listener.
        Away({});
        Wait(0.5);
        // Whatever was published, the rules see a number that the content allows.
        const auto table = GetEngine().Assets().Read<RemoteConfigData>("RemoteConfig");
        const auto item = std::ranges::find(table.RemoteConfigItem(), key, &RemoteConfigItem::Key);
        ASSERT_NE(item, table.RemoteConfigItem().end()) << key;
        EXPECT_TRUE(item->Range()->Holds(Get<IRemoteService>().GetFloatValue(key))) << key;
    }

    /// Dishes sold in that time, and the least that one guest paid. The game must not restart after the first call.
    std::pair<int, CurrencyCarrier> SoldIn(double seconds) {
        // Subscribes on the first call only; the flag stays true, so a restarted game would be
        // left without the listener.
        if (!std::exchange(_isListening, true)) {
            ListenToEvent<EEventType::OnRecieveFoodCoin>(
                Get<IEvent>(), Action<CurrencyCarrier>::Unowned([this](CurrencyCarrier coins) {
                    _least = std::min(coins, _least.value_or(coins));
                }));
        }
        // Cleared for each call, as the listener also hears sales made between calls.
        _least.reset();
        const int before = State().dishes;
        Wait(seconds);
        return {State().dishes - before, _least.value_or(CurrencyCarrier::Zero())};
    }

    /// The seconds that the offer's screen promises.
    int OfferedSeconds() const {
        // The whole text must match, so 60s gives 60 and a sentence that holds 60s is passed over.
        // Without a match the result is 0, which the caller's lower bound of 5 rejects.
        static const std::regex SECONDS("([0-9]+)s");
        for (const std::string& text : Texts()) {
            if (std::smatch match; std::regex_match(text, match, SECONDS)) {
                return std::stoi(match[1]);
            }
        }
        return 0;
    }

private:
    bool _isListening = false;
    std::optional<CurrencyCarrier> _least;
};

TEST_P(RemoteMistakeTest, CardsAlwaysCostCardsAndGems) {
    StartIn(1);
    const auto& heroes = Get<IHeroService>();
    for (const std::string_view key : CARD_KEYS) {
        SCOPED_TRACE(key);
        Publish(key);
        // Costs start from at least 1 and may never fall as the level rises: 2, 2, 5 passes, 5
        // then 4 does not.
        for (int level = 1, cards = 1, gems = 1; level <= 20; ++level) {
            EXPECT_GE(heroes.UpgradeHeroCartCost(level), cards) << level;
            EXPECT_GE(heroes.UpgradeHeroGemCost(level), gems) << level;
            cards = heroes.UpgradeHeroCartCost(level);
            gems = heroes.UpgradeHeroGemCost(level);
        }
    }
}

TEST_P(RemoteMistakeTest, AHeroOfTheDayTakesGems) {
    StartIn(1);
    Wallet().AddGem(20000);
    for (int card = 1; card <= 2; ++card) {
        SCOPED_TRACE(card);
        // Card 1 is the service's index: it takes the key at position 0 and is called card2 on the
        // screen.
        Publish(HERO_OF_DAY_KEYS.at(card - 1));
        Get<IScreenStack>().ShowScreen("HeroOfDayScreen", ECanvasType::ScreenCanvas, EPreviousScreenAct::None);
        Wait(0.5);
        const int price = Get<IRewardService>().GetHeroOfDayGemPrice(card);
        EXPECT_GE(price, 1);
        EXPECT_TRUE(Shows(std::to_string(price)));
        const int before = Wallet().GemCount();
        Tap(fmt::format("HeroOfDayScreen/card{}/buyWithGemButton", card + 1));
        WaitUntil([&] { return Get<IRewardService>().GetHeroOfDayAt(card).IsPurchased(); });
        EXPECT_EQ(Wallet().GemCount(), before - price);
        Get<IScreenStack>().ClearScreens(false);
        Wait(0.5);
    }
}

TEST_P(RemoteMistakeTest, TheInvestorsBoostsRunForWhatTheyPromiseAndRaisePay) {
    StartIn(3);
    RaiseStations(3);
    const auto [usual, usualLeast] = SoldIn(60);
    ASSERT_GT(usual, 5);
    for (const std::string_view key : BOOSTER_KEYS) {
        SCOPED_TRACE(key);
        Publish(key);
        for (const EGiftTypes gift : {EGiftTypes::CoinBooster, EGiftTypes::SpeedBooster}) {
            SCOPED_TRACE(EnumName(gift));
            BroadcastEvent<EEventType::OnShowInvestor>(Get<IEvent>(), GiftData(gift, GiftData::NO_AMOUNT));
            Wait(0.5);
            Tap("showInvestorOfferButton");
            Wait(0.5);
            const int seconds = OfferedSeconds();
            // No more than the content allows, so that the test need not wait past a quarter of an hour.
            ASSERT_GE(seconds, 5);
            ASSERT_LE(seconds, 900);
            Tap("watchAdButton");
            WatchAd();
            ASSERT_NE(Get<IBoosterService>().CurrentBooster(), nullptr);
            // It lasts what the screen said, give or take the ad.
            const int during = std::max(seconds - 8, 1);
            const auto [sold, least] = SoldIn(during);
            EXPECT_NE(Get<IBoosterService>().CurrentBooster(), nullptr);
            // Half the usual rate is enough: with 30 in a minute, 30 * 52 / 60 / 2 asks for 13
            // sales.
            EXPECT_GE(sold, usual * during / 60 / 2) << sold;
            EXPECT_GE(least, usualLeast * 0.99f) << least.ToString() << " against " << usualLeast.ToString();
            // Reaches past the end: 52 + 10 is two seconds more than the 60 promised.
            Wait(10);
            EXPECT_EQ(Get<IBoosterService>().CurrentBooster(), nullptr);
        }
    }
}

TEST_P(RemoteMistakeTest, TheInvestorComesGoesAndBringsCoins) {
    StartIn(3);
    RaiseStations(3);
    for (const std::string_view key : INVESTOR_KEYS) {
        SCOPED_TRACE(key);
        Publish(key);
        // The investor's times are taken as the restaurant opens.
        Restart();
        Wait(1);
        for (int gifts = 0; gifts < 8; ++gifts) {
            const GiftData gift = Get<IGiftService>().GetInvestorGift();
            if (gift.GiftType() == EGiftTypes::Coin) {
                EXPECT_GT(gift.CoinAmount(), CurrencyCarrier::Zero());
            }
        }
        int shownFor = 0;
        int longest = 0;
        // shownFor is the unbroken run up to now and longest the best run so far. Shown from
        // second 100 to 119, longest is 20 and shownFor falls back to 0; only an investor who is
        // there in every second ends with 400.
        for (int second = 0; second < 400; ++second) {
            Wait(1);
            shownFor = CanTap("showInvestorOfferButton") ? shownFor + 1 : 0;
            longest = std::max(longest, shownFor);
        }
        EXPECT_GE(longest, 5) << "the investor came";
        EXPECT_LT(shownFor, 400) << "and went";
    }
}

TEST_P(RemoteMistakeTest, TheBoostRunsForMinutes) {
    StartIn(2);
    Publish(BOOST_KEYS.front());
    Tap("2xButton");
    WatchAd();
    const TimeSpan left = Get<IDecorationService>().GetPowerUp2XRemainTime();
    EXPECT_GT(left, TimeSpan::FromMinutes(1));
    EXPECT_LT(left, A_DAY);
    EXPECT_EQ(Get<IDecorationService>().Get2XBoosterCoefficient(), 2.0f);
}

TEST_P(RemoteMistakeTest, CoinPacksAreWorthHoursOfIncome) {
    StartIn(1);
    Get<IUpgradeService>().UnlockDevice(State().stations[0].food);
    Wait(1);
    const CurrencyCarrier packaged = Get<IShopService>().GetCoinValueOfShopItem(2);
    // The pack is worth hours of income, hence the device unlocked above; a value of zero would
    // make both bounds below zero and prove nothing.
    ASSERT_GT(packaged, CurrencyCarrier::Zero());
    for (const std::string_view key : PACK_KEYS) {
        SCOPED_TRACE(key);
        Publish(key);
        const CurrencyCarrier published = Get<IShopService>().GetCoinValueOfShopItem(2);
        EXPECT_GE(published, packaged * 0.1f) << published.ToString();
        EXPECT_LE(published, packaged * 1000.0f) << published.ToString();
    }
}

TEST_P(RemoteMistakeTest, TheFirstRestaurantsGuestsWalk) {
    StartIn(1);
    RaiseStations(3);
    Publish(SPEED_KEYS.front());
    EXPECT_GE(Get<IRestaurantsService>().CustomerBaseSpeed(), 1.0f);
    // A fair speed is not enough on its own; more than three sales in a minute show that guests
    // are in fact served.
    EXPECT_GT(SoldIn(60).first, 3);
}

TEST_P(RemoteMistakeTest, SwitchesLeavePlayAsItWas) {
    StartIn(2);
    RaiseStations(3);
    Wait(30);
    // A player's half minute with the packaged values: what they sell, and where they end.
    const auto playing = [this] {
        const int before = State().dishes;
        const PlayReport report = Play(30, true);
        EXPECT_GE(report.playedSeconds, 30.0) << "play was cut short";
        return std::pair(State().dishes - before, State().screens);
    };
    // Taken before the first Publish. Half the usual sales will do, which leaves room for chance,
    // but the screens at the end must match exactly.
    const auto [usual, usualScreens] = playing();
    ASSERT_GT(usual, 3);
    for (const std::string_view key : SWITCH_KEYS) {
        SCOPED_TRACE(key);
        Publish(key);
        const auto [sold, screens] = playing();
        EXPECT_GE(sold, usual / 2);
        EXPECT_EQ(screens, usualScreens);
        EXPECT_EQ(State().restaurant, 1);
    }
}

/// Slips of the pen, and what the test names call them.
constexpr const char* MISTAKES[] = {"0", "0.5", "-1", "1e-50", "1e300", R"("many")"};
// Same order and length as MISTAKES, since the generator looks names up by index: 2 is -1 and
// MinusOne. The values cannot name tests themselves, as GoogleTest allows only letters, digits and
// underscores there.
constexpr const char* MISTAKE_NAMES[] = {"Zero", "Half", "MinusOne", "Tiny", "Huge", "Word"};

INSTANTIATE_TEST_SUITE_P(, RemoteMistakeTest, ::testing::ValuesIn(MISTAKES),
                         [](const ::testing::TestParamInfo<const char*>& mistake) {
                             return MISTAKE_NAMES[mistake.index];
                         });

TEST(RemoteMistakes, EveryNumericKeyIsTried) {
    Keys tried;
    for (const Keys* group : {&CARD_KEYS, &HERO_OF_DAY_KEYS, &BOOSTER_KEYS, &INVESTOR_KEYS, &BOOST_KEYS, &PACK_KEYS,
                              &SPEED_KEYS, &SWITCH_KEYS}) {
        tried.insert(tried.end(), group->begin(), group->end());
    }
    std::ifstream file(SourceDir() / "assets/tables/RemoteConfig.json");
    const Json table = Json::parse(file);
    // A count of 0 is a key that no group tries, 2 one that is listed twice. A published key
    // missing from the table is caught in Publish instead.
    for (const Json& item : table["_remoteConfigItem"]) {
        EXPECT_EQ(std::ranges::count(tried, item["_key"].get<std::string>()), 1) << item["_key"];
    }
}

} // namespace
} // namespace Pellory::Testing
