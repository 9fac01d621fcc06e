#include <fmt/core.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/hit_map.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "framework/presentation/localize/i_localize.h"
#include "game/data/common/event_extension.h"
#include "game/data/common/utility.h"
#include "game/services/abstraction/i_pack_offers_service.h"
#include "tests/support/hud_cover.h"
#include "tests/support/hud_fixture.h"

namespace Pellory::Testing {
namespace {

/// What the head-up display shows and hides as the game goes on: unlocked buttons, icons that come and go, and the
/// festival's way back, which stands in the renovate button's place.
constexpr std::string_view APPEARING[] = {
    "bar/renovateButton",
    "bar/backToMainLevelButton",
    "bar/cardsButton",
    "bar/2xButton",
    "bar/shopButton",
    "bar/upgradeButton",
    "footer/mapButton",
    "heroOfDayButton",
    "selectDecorationButton",
    "header/settingButton",
    "header/coins/powerUp2x",
    "events/festival",
    "chestOffer/slide",
    "investorOffer/slide",
    "starterOffer",
    "premiumOffer",
    "megaOffer",
    "superOffer",
    "addCoinButton",
    "addGemButton",
};
/// The running boost's multiplier beside the wallet: it pulses, so it keeps no place to the pixel, but it must stay off
/// the buttons.
constexpr std::string_view BOOST_BADGE = "header/coins/powerUp2x";
/// Never shown together: one is in a festival, the other is not.
constexpr std::pair<std::string_view, std::string_view> APART = {APPEARING[0], APPEARING[1]};

class HudPlacesTest : public HudFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    SceneObject& Find(std::string_view path) const {
        SceneObject* object = GetEngine().Root().Find(path);
        EXPECT_TRUE(object) << path;
        return *object;
    }

    /// Where each appearing object is drawn, in window pixels, when only those of `shown` are.
    std::map<std::string_view, Rect> Places(std::span<const std::string_view> shown) const {
        for (const std::string_view path : APPEARING) {
            Find(path).SetActive(std::ranges::find(shown, path) != shown.end());
        }
        GetEngine().GetSystem<CanvasSystem>().RefreshLayout();
        std::map<std::string_view, Rect> places;
        for (const std::string_view path : shown) {
            SceneObject& object = Find(path);
            const Canvas* canvas = object.GetBehaviourInParents<Canvas>();
            places.emplace(path, ScreenBounds(canvas->View(), object, RectTransform::Of(object).LocalRect()));
        }
        return places;
    }
};

// Whatever else has appeared before or after it, a button is found where it was first seen, and no two overlap.
TEST_P(HudPlacesTest, NoButtonMovesWhenAnotherAppears) {
    setup.size = GetParam();
    StartIn(1);
    Find("footer/bar").SetActive(true);
    std::vector<std::string_view> all(std::begin(APPEARING), std::end(APPEARING));
    const auto together = Places(all);
    for (const std::string_view path : APPEARING) {
        if (path == BOOST_BADGE) {
            continue;
        }
        const std::string_view alone[] = {path};
        const Rect place = Places(alone).at(path);
        EXPECT_EQ(place.min, together.at(path).min) << path;
        EXPECT_EQ(place.max, together.at(path).max) << path;
    }
    for (auto a = together.begin(); a != together.end(); ++a) {
        for (auto b = std::next(a); b != together.end(); ++b) {
            if (std::pair(a->first, b->first) != APART && std::pair(b->first, a->first) != APART) {
                EXPECT_TRUE(a->second.Intersection(b->second).IsEmpty()) << a->first << " overlaps " << b->first;
            }
        }
    }
}

// The game itself shows each running offer, with its timer, in its place, and hides it when the offer is over; the
// starter offer gives way while the three headline offers run.
TEST_P(HudPlacesTest, EachRunningOfferShowsInItsPlace) {
    using enum EPackOffersTypes;
    setup.size = GetParam();
    StartIn(2);
    const std::pair<EPackOffersTypes, std::string_view> buttons[] = {
        {Starter, "starterOffer"}, {Premium, "premiumOffer"}, {Mega, "megaOffer"}, {Super, "superOffer"}};
    std::vector<std::string_view> all(std::begin(APPEARING), std::end(APPEARING));
    const auto places = Places(all);
    Restart();
    Wait(1);
    auto& offers = Get<IPackOffersService>();
    auto& event = Get<IEvent>();
    const auto give = [&](EPackOffersTypes type) {
        offers.GivePackOffer(type);
        BroadcastEvent<EEventType::OnPackOfferGave>(event, type);
        offers.ConsumePendingOffer();
    };
    // Each shown button is at the place it has among all the others, and shows its timer while one runs.
    const auto expectShown = [&](std::initializer_list<EPackOffersTypes> shown, std::string_view step) {
        Wait(0.5);
        for (const auto& [type, path] : buttons) {
            const bool expected = std::ranges::find(shown, type) != shown.end();
            EXPECT_EQ(CanTap(path), expected) << path << " " << step;
            if (!expected || !CanTap(path)) {
                continue;
            }
            SceneObject& button = *FindTarget(Targets(), path)->object;
            const Canvas* canvas = button.GetBehaviourInParents<Canvas>();
            const Rect place = ScreenBounds(canvas->View(), button, RectTransform::Of(button).LocalRect());
            EXPECT_EQ(place.min, places.at(path).min) << path << " " << step;
            EXPECT_EQ(place.max, places.at(path).max) << path << " " << step;
            const bool runs = offers.GetRemainingTime(type) > TimeSpan();
            EXPECT_EQ(button.Find("timer")->IsActiveInHierarchy(), runs) << path << " " << step;
            EXPECT_EQ(button.Find("timerLabel")->GetBehaviour<Label>()->PlainText(),
                      Utility::CustomTimerFormat(offers.GetRemainingTime(type)))
                << path << " " << step;
        }
    };
    expectShown({}, "before any offer");
    give(Mega);
    expectShown({Mega}, "with one offer");
    give(Starter);
    expectShown({Starter, Mega}, "with two offers at once");
    give(Premium);
    expectShown({Starter, Premium, Mega}, "with three offers");
    give(Super);
    expectShown({Premium, Mega, Super}, "with the fourth offer");
    BroadcastEvent<EEventType::OnPackOfferBought>(event, Mega);
    expectShown({Starter, Premium, Super}, "after one is bought");
    Away(TimeSpan::FromDays(2) - TimeSpan::FromSeconds(3));
    expectShown({Starter, Premium, Super}, "with the timers near their end");
    Wait(5);
    expectShown({Starter, Premium}, "after two days, with the permanent offers only");
}

// The steakhouse's sign stands where every window shows it whole, clear of the head-up display.
TEST_P(HudPlacesTest, TheSteakhouseSignStandsClearOfTheHud) {
    setup.size = GetParam();
    StartIn(4);
    Wait(3);
    const auto isSign = [](const SpriteRenderer* sprite) { return sprite->SpriteName() == "town/steak_sign"; };
    const auto sprites = GetEngine().Root().GetBehavioursInChildren<SpriteRenderer>();
    const auto sign = std::ranges::find_if(sprites, isSign);
    ASSERT_NE(sign, sprites.end());
    EXPECT_THAT(PicturesUnderTheHud(GetEngine(), (*sign)->Object()), ::testing::IsEmpty());
}

// Every footer caption keeps clear of its button's rim, and is written in the language of the game.
TEST_P(HudPlacesTest, EachFooterCaptionKeepsOffItsRimInEitherLanguage) {
    constexpr float LEAST_GAP = 16.0f;
    setup.size = GetParam();
    StartIn(2);
    const auto captions = [&] {
        std::map<std::string, std::string> texts;
        for (Label* label : Find("footer/bar").GetBehavioursInChildren<Label>()) {
            SceneObject& caption = label->Object();
            Button* button = caption.GetBehaviourInParents<Button>();
            if (!caption.IsActiveInHierarchy() || !button ||
                (caption.Name() != "caption" && caption.Name() != "boost2XText")) {
                continue;
            }
            const float room = RectTransform::Of(button->Object()).LocalRect().Size().x;
            EXPECT_GE((room - label->TextSize().x) / 2.0f, LEAST_GAP) << '"' << label->PlainText() << '"';
            texts.emplace(button->Object().Name(), label->PlainText());
        }
        return texts;
    };
    Get<ILocalize>().ChangeLanguage(ELanguageType::En);
    Wait(0.5);
    const auto english = captions();
    EXPECT_EQ(english.size(), 5u);
    Get<ILocalize>().ChangeLanguage(ELanguageType::Fr);
    Wait(0.5);
    for (const auto& [button, french] : captions()) {
        EXPECT_NE(french, english.at(button)) << button;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, HudPlacesTest, ::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 2340}),
                         [](const auto& row) { return fmt::format("{}x{}", row.param.width, row.param.height); });

} // namespace
} // namespace Pellory::Testing
