/*
 * Drives the card, chest and hero screens by taps on named buttons, and checks both what the
 * screen says and what the services hold. State is first set up through the services, and several
 * tests then restart the game on it. The helpers set the pace: what a tap opened must come to rest
 * before the next target is used, and an ad must be loaded before its button is tapped. A test
 * that moves to another data folder, or gives a listener its own locals, calls Stop before these
 * go.
 */
#include <cmath>

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/resource/i_sprite_database.h"
#include "framework/presentation/localize/i_localize.h"
#include "game/data/common/currency_carrier.h"
#include "game/data/common/event_extension.h"
#include "game/data/common/powerup_effect_extension.h"
#include "game/data/keys/localize_key.h"
#include "game/data/keys/sprite_collection_key.h"
#include "game/services/abstraction/i_advertise_service.h"
#include "game/services/abstraction/i_chest_screen.h"
#include "game/services/abstraction/i_restaurants_service.h"
#include "platform/local/ads/local_ad_network.h"
#include "tests/play/collecting_fixture.h"

namespace Pellory {
namespace {

using testing::Contains;
using testing::Not;

class CardScreens : public CollectingFixture {
protected:
    static constexpr std::string_view CARDS_BUTTON = "MainMenuScreen/cardsButton";
    static constexpr std::string_view DECORATION_BUTTON = "MainMenuScreen/selectDecorationButton";
    static constexpr std::string_view FIRST_HERO_SLOT = "slot1/heroSelectButton";
    static constexpr std::string_view CHEST_ICON = "MainMenuScreen/showChestButton";
    // Longer than a placeholder ad runs, which in the ad tests is over by 3.7 s.
    static constexpr double AD_SECONDS = 4;

    /// Taps, and lets what it opened come to rest.
    void Open(std::string_view target) const {
        Tap(target);
        Wait(0.6);
    }

    // Waits for a loaded ad first, since a tap without one would show none. The ad runs to its
    // end, and its card is closed by hand only if it is still up.
    void WatchAd(std::string_view button) const {
        WaitUntil([&] { return Get<IAdvertiseService>().IsAdAvailable(); });
        Tap(button);
        Wait(AD_SECONDS);
        if (CanTap("AdCard/closeButton")) {
            Open("AdCard/closeButton");
        }
    }

    /// Gives the number of taps it took.
    int TapThroughChest() const {
        int taps = 0;
        // Taps until the screen closes, so the count leaves out taps made before the call. For a
        // chest that stayed open the loop would not end.
        for (; IsOpen("ChestScreen"); ++taps) {
            Tap("ChestScreen");
        }
        return taps;
    }

    std::string Term(std::string_view key) const { return Get<ILocalize>().GetTermTranslation(key); }
};

TEST_F(CardScreens, AChestGrantsAtOnceRevealsCardByCardAndClosesOnTheLastTap) {
    StartIn(2);
    SetGems(0);
    Chests().ChestOfferUnlocked();
    Chests().AddChest(EChestType::Common);
    Wait(1);
    Tap(CHEST_ICON);
    // The whole content is granted before a card has been seen. The taps below only reveal it, so
    // the gems stay at 10.
    EXPECT_EQ(Chests().ChestCount(), 0);
    EXPECT_EQ(Heroes().OwnedHeroes().size(), 1u);
    EXPECT_TRUE(Decorations().HaveAnyNewDecoration());
    EXPECT_EQ(Wallet().GemCount(), 10);
    EXPECT_FALSE(CanTap("ChestScreen"));

    EXPECT_EQ(TapThroughChest(), 4);
    EXPECT_EQ(Wallet().GemCount(), 10);
}

// Before the restaurants with decorations, the Cards screen shows heroes alone; a new decoration says where it will be.
TEST_F(CardScreens, ANewDecorationInAChestSaysWhereToFindIt) {
    for (const auto& [restaurant, term] :
         {std::pair{1, LocalizeKey::Decoration_InCardsLater}, std::pair{2, LocalizeKey::Decoration_InCards}}) {
        for (const ELanguageType language : {ELanguageType::En, ELanguageType::Fr}) {
            SCOPED_TRACE(fmt::format("restaurant {} in {}", restaurant + 1, EnumName(language)));
            // Each of the four pairs of restaurant and language gets a folder of its own, and so
            // starts as a new player.
            setup.dataFolder = DataDir().Path() / fmt::format("{}{}", restaurant, EnumName(language));
            StartIn(restaurant);
            Get<ILocalize>().ChangeLanguage(language);
            Chests().ChestOfferUnlocked();
            Chests().AddChest(EChestType::Common);
            Wait(1);
            Tap(CHEST_ICON);
            std::vector<std::string> decorations;
            std::vector<std::string> places;
            while (IsOpen("ChestScreen")) {
                Tap("ChestScreen");
                Wait(1);
                // What a chest deals can vary, so a decoration card is recognised by its
                // translated name on the screen, and the sentence about its place is looked for in
                // the same texts.
                const std::vector<std::string> texts = Texts();
                for (const ChestCardBaseData& card : Chests().DecorationCardData()) {
                    if (std::ranges::count(texts, Term(card.LocalizeNameKey())) > 0) {
                        decorations.push_back(card.CartName());
                        places.push_back(std::ranges::count(texts, Term(term)) > 0 ? "said" : "unsaid");
                    }
                }
            }
            // Each also holds for an empty list, so without this line a chest that dealt no
            // decoration would pass.
            ASSERT_FALSE(decorations.empty()) << "The chest held no decoration";
            EXPECT_THAT(places, testing::Each("said"));
            Stop();
        }
    }
    setup.dataFolder = DataDir().Path();
}

TEST_F(CardScreens, LeavingAChestByTheBackKeyAnnouncesItsCardsAndSpoilsNoLaterChest) {
    StartIn(1);
    // Owning them all keeps a new decoration from announcing itself as well.
    for (const ChestCardBaseData& card : Chests().DecorationCardData()) {
        Decorations().AddCart(card.CartName(), 1);
    }
    int announced = 0;
    ListenToEvent<EEventType::OnCardsChanged>(Get<IEvent>(), Action<>::Unowned([&] { ++announced; }));
    const auto openChest = [&](Action<> onClose) {
        Screens()
            .ShowScreen<IChestScreen>("ChestScreen", ECanvasType::ScreenCanvas, EPreviousScreenAct::None)
            ->SetData(EChestType::Common, std::move(onClose));
    };

    // The first chest opens the second as it closes, and the second gets an empty callback. This
    // shows whether anything of the first is left behind when the screen is used again.
    openChest(Action<>::Unowned([&] { openChest({}); }));
    for (int card = 0; card < 3; ++card) {
        Tap("ChestScreen");
    }
    // Three of the four taps are done, so the back key comes where the last one would, and must
    // announce the cards just the same.
    WaitUntil([&] { return CanTap("ChestScreen"); });
    Session().Back();
    Wait(0.5);
    EXPECT_EQ(announced, 1);

    EXPECT_EQ(TapThroughChest(), 4);
    EXPECT_EQ(announced, 2);
    // The listener holds announced by reference, so the game ends before that local does.
    Stop();
}

TEST_F(CardScreens, AChestThatIsCoveredInMidAnimationCanStillBeOpened) {
    StartIn(1);
    Screens()
        .ShowScreen<IChestScreen>("ChestScreen", ECanvasType::ScreenCanvas, EPreviousScreenAct::None)
        ->SetData(EChestType::Common, {});
    const auto interruptAfter = [&](double seconds) {
        Wait(seconds);
        Screens().ShowScreen("ShopResultDialog", ECanvasType::ScreenCanvas, EPreviousScreenAct::None);
        Screens().CloseScreen("ShopResultDialog", true);
    };

    // While the chest falls, while the first card rises, and before the cards are laid out.
    interruptAfter(0.1);
    Tap("ChestScreen");
    interruptAfter(0.3);
    for (int card = 0; card < 3; ++card) {
        Tap("ChestScreen");
    }
    interruptAfter(1.2);
    EXPECT_EQ(TapThroughChest(), 1);
}

TEST_F(CardScreens, ACardIsLevelledOnceForItsCardsAndGems) {
    StartIn(1);
    Heroes().AddCart("Delilah", 3);
    SetGems(100);
    Restart();
    Open(CARDS_BUTTON);
    EXPECT_FALSE(CanTap("decorationTab"));
    Open("lockRoot/SweetyKate");
    EXPECT_FALSE(IsOpen("PowerUpCartScreen"));

    Open("unlockRoot/Delilah");
    EXPECT_THAT(Texts(), Contains("30 %"));
    // The second tap follows at once and must not be charged: one level costs 2 of the 3 cards and
    // 10 of the 100 gems, which leaves 1 card and 90 gems. The next level asks for 8 cards, so the
    // button can no longer be tapped.
    Tap("PowerUpCartScreen/upgradeButton");
    Tap("PowerUpCartScreen/upgradeButton");
    Wait(1.5);
    EXPECT_EQ(Heroes().GetHeroLevel("Delilah"), 2);
    EXPECT_EQ(Wallet().GemCount(), 90);
    EXPECT_THAT(Texts(), Contains("40 %"));
    EXPECT_FALSE(CanTap("PowerUpCartScreen/upgradeButton"));

    Open("PowerUpCartScreen/closeButton");
    EXPECT_THAT(Texts(), Contains("1/8"));
}

TEST_F(CardScreens, TheCollectionsTabAndTilesAgreeWhenItIsOpenedAgain) {
    StartIn(2);
    Heroes().AddCart("Delilah", 1);
    Restart();
    Open(CARDS_BUTTON);
    Open("decorationTab");
    // Leaving by the back key keeps the decorations tab for the next opening, while the close
    // button below brings back the heroes. Both times the tiles must belong to the tab that is
    // shown.
    Session().Back();
    Open(CARDS_BUTTON);
    EXPECT_TRUE(CanTap("lockRoot/GoldenPiggy"));
    EXPECT_TRUE(CanTap("heroTab"));

    Open("CardsCollectionScreen/closeButton");
    Open(CARDS_BUTTON);
    EXPECT_TRUE(CanTap("unlockRoot/Delilah"));
    EXPECT_TRUE(CanTap("decorationTab"));
}

TEST_F(CardScreens, AHeroIsSentToWorkAndOnlyAFinishedAdEndsTheirRest) {
    StartIn(1);
    Heroes().AddCart("SweetyKate", 1);
    Restart();
    Open(FIRST_HERO_SLOT);
    Open("SweetyKate/cardButton");
    EXPECT_FALSE(IsOpen("SelectHeroScreen"));
    EXPECT_EQ(Heroes().GetHeroIncomeFactor("SweetyKate"), 2);

    Open(FIRST_HERO_SLOT);
    // The card of a hero at work cannot be tapped. That of a hero at rest can, but the tap sends
    // nobody to work.
    EXPECT_FALSE(CanTap("SweetyKate/cardButton"));
    Pass(Chests().GetHeroBaseData("SweetyKate")->ActiveTime());
    Open("SweetyKate/cardButton");
    EXPECT_EQ(Heroes().ActiveHerosCount(), 0);

    WaitUntil([&] { return Get<IAdvertiseService>().IsAdAvailable(); });
    Open("SweetyKate/skipButton");
    // Closed before its end, the ad gives nothing and the rest goes on.
    Open("AdCard/closeButton");
    EXPECT_EQ(Heroes().GetHeroState("SweetyKate").state, EHeroState::CoolDown);

    WatchAd("SweetyKate/skipButton");
    EXPECT_THAT(Texts(), Contains(Term(LocalizeKey::Ready)));
    Open("SweetyKate/cardButton");
    EXPECT_TRUE(Heroes().IsHeroActive("SweetyKate"));
}

TEST_F(CardScreens, AWorkingHeroRaisesWhatGuestsPay) {
    StartIn(1);
    Play(20);
    Heroes().AddCart("DonGiovanni", 1);
    Restart();
    std::optional<CurrencyCarrier> paid;
    ListenToEvent<EEventType::OnRecieveFoodCoin>(
        Get<IEvent>(),
        Action<CurrencyCarrier>::Unowned([&](CurrencyCarrier coins) { paid = std::max(coins, paid.value_or(coins)); }));
    // Takes the dearest payment of a minute, so that cheaper dishes do not blur the comparison.
    // The amount is BaseValue times 1000 to the power of BaseUnit: 2 with unit 1 is 2000. If
    // nobody paid, value throws and the test fails.
    const auto dearestDish = [&] {
        paid.reset();
        Wait(60);
        return paid.value().BaseValue() * std::pow(1000, paid->BaseUnit());
    };

    const double alone = dearestDish();
    Open(FIRST_HERO_SLOT);
    Open("DonGiovanni/cardButton");
    EXPECT_NEAR(dearestDish() / alone, Heroes().GetHeroFactor("DonGiovanni"), 0.05);
    // The listener writes to paid, a local of this test, so the game must end first.
    Stop();
}

TEST_F(CardScreens, HeroSlotsAreOpenedWithGemsAndWithAds) {
    StartIn(1);
    Heroes().AddCart("SweetyKate", 1);
    // One gem short of the price of 150: the tap brings the message and opens no slot. The exact
    // sum then opens it and leaves 0.
    SetGems(149);
    Restart();
    PretendToBeIn(3);
    Open(FIRST_HERO_SLOT);
    Open("buyWithGemButton");
    EXPECT_THAT(Texts(), Contains(Term(LocalizeKey::No_Gem)));
    SetGems(150);
    Open("buyWithGemButton");
    EXPECT_EQ(Heroes().UnlockedSlots(), 1);
    EXPECT_EQ(Wallet().GemCount(), 0);

    PretendToBeIn(6);
    Open(FIRST_HERO_SLOT);
    // This slot takes three ads: before each one the count of unlocked slots is still 1, and the
    // third makes it 2 and closes the screen.
    for (int ad = 0; ad < 3; ++ad) {
        EXPECT_EQ(Heroes().UnlockedSlots(), 1);
        WatchAd("watchAdButton");
    }
    EXPECT_EQ(Heroes().UnlockedSlots(), 2);
    EXPECT_FALSE(IsOpen("SelectHeroScreen"));
}

TEST_F(CardScreens, TheSlotsAdButtonSaysSoWhenThereIsNoAd) {
    StartIn(1);
    Heroes().AddCart("SweetyKate", 1);
    Stop();
    Launch();
    // Set right after Launch, so that the first loads fail as well and no ad is at hand.
    Platform().ads.SetFailsToLoad(true);
    WaitUntil([&] { return CanTap(FIRST_HERO_SLOT); });
    PretendToBeIn(4);
    Open(FIRST_HERO_SLOT);
    Open("watchAdButton");
    EXPECT_THAT(Texts(), Contains(Term(LocalizeKey::Ad_Not_Available)));
}

TEST_F(CardScreens, ABoughtSlotLooksOpenAndSaysWhatItStillNeeds) {
    constexpr std::string_view SECOND_SLOT = "slot2/heroSelectButton";
    // The slot's look follows from the missing chef, so it must be the same whether or not a hero
    // is free to fill it.
    for (const bool isHeroFree : {true, false}) {
        SCOPED_TRACE(isHeroFree ? "a hero to put in it" : "no hero to put in it");
        setup.dataFolder = DataDir().Path() / (isHeroFree ? "free" : "busy");
        StartIn(3);
        Heroes().AddCart("SweetyKate", 1);
        if (!isHeroFree) {
            Heroes().SelectHero("SweetyKate", 0);
        }
        SetGems(150);
        Restart();
        Open(FIRST_HERO_SLOT);
        Open("buyWithGemButton");
        ASSERT_EQ(Heroes().UnlockedSlots(), 1);
        ASSERT_EQ(Get<IRestaurantsService>().HeroableCount(), 1) << "The kitchen has room for one hero only";

        // Both references point into the running scene and are read again after the chef arrives,
        // so the icon must change without the menu being opened anew. They must not be used after
        // Stop.
        const SceneObject& slot = *GetEngine().Root().Find("MainMenuScreen/" + std::string(SECOND_SLOT));
        const Image& icon = *slot.Find("heroIcon")->GetBehaviour<Image>();
        const std::string open = Get<ISpriteDatabase>().GetPersistSprite(SpriteCollectionKey::AddHero);
        EXPECT_EQ(icon.SpriteName(), open);
        EXPECT_TRUE(icon.IsGreyscale());
        EXPECT_FALSE(slot.Find("lockPanel")->IsActiveSelf());
        EXPECT_THAT(Texts(), Contains(Term("Slot_Needs_Chef")));
        Open(SECOND_SLOT);
        EXPECT_THAT(Texts(), Contains(Term(LocalizeKey::AddMoreChef)));
        EXPECT_FALSE(IsOpen("SelectHeroScreen"));

        Get<IRestaurantsService>().AddChef(1);
        Wait(2);
        EXPECT_EQ(icon.SpriteName(), open);
        EXPECT_FALSE(icon.IsGreyscale());
        EXPECT_THAT(Texts(), Not(Contains(Term("Slot_Needs_Chef"))));
        Open(SECOND_SLOT);
        EXPECT_TRUE(IsOpen("SelectHeroScreen"));
        Stop();
    }
    setup.dataFolder = DataDir().Path();
}

// The tile of a decoration and its card name the same effect: a blessing raises what dishes pay, and nothing else.
TEST_F(CardScreens, ADecorationIsSwitchedFromTheOverview) {
    StartIn(2);
    Decorations().AddCart("GoldenPiggy", 1);
    Decorations().AddCart("SmartyCat", 1);
    for (const ELanguageType language : {ELanguageType::En, ELanguageType::Fr}) {
        Get<ILocalize>().ChangeLanguage(language);
        const std::string effect =
            ILocalizeExtension::GetHeroEffectTerm(Get<ILocalize>(), EPowerupEffect::Income, false);
        Open(CARDS_BUTTON);
        Open("decorationTab");
        Open("unlockRoot/SmartyCat");
        EXPECT_THAT(Texts(), Contains(effect));
        Open("PowerUpCartScreen/closeButton");
        Open("CardsCollectionScreen/closeButton");
        Open(DECORATION_BUTTON);
        // The decoration added last is the active one of its kind, so the tile shows SmartyCat's
        // 1.15 and not GoldenPiggy's 1.50.
        EXPECT_THAT(Texts(), Contains(effect + " x1.15"));
        Session().Back();
        Wait(0.6);
    }
    Open(DECORATION_BUTTON);
    EXPECT_THAT(Texts(), Contains(Term(LocalizeKey::Change)));

    Open("cards/blessing");
    Open("GoldenPiggy/cardButton");
    EXPECT_FALSE(IsOpen("SelectDecorationScreen"));
    EXPECT_FLOAT_EQ(Decorations().TotalIncomeFactor(), 1.5f);
    // The loop above ends in French, hence the French text.
    EXPECT_THAT(Texts(), Contains("Revenu des plats x1.50"));
    EXPECT_THAT(Texts(), Not(Contains(Term(LocalizeKey::Change))));
}

// A decoration that a chest from the shop brings is at once open in the overview, already seen before the purchase,
// and selected in its kind's choice.
TEST_F(CardScreens, ADecorationFromTheShopIsOpenInTheOverviewAtOnce) {
    StartIn(2);
    SetGems(1000);
    // Shows the overview once with no decoration owned, so that it has to refresh its locks after
    // the purchase.
    Open(DECORATION_BUTTON);
    Session().Back();
    Wait(0.6);

    const auto brought = [&]() -> std::optional<EDecorationType> {
        for (const EDecorationType kind : EnumValues<EDecorationType>()) {
            if (!Decorations().GetActiveDecorationByType(kind).empty()) {
                return kind;
            }
        }
        return std::nullopt;
    };
    // What a chest holds can vary, so chests are bought until one brings a decoration, five at
    // most. The assertion after the loop says so if none did.
    for (int chests = 0; chests < 5 && !brought(); ++chests) {
        Open("MainMenuScreen/shopButton");
        SceneObject* chest = GetEngine().Root().Find("ShopScreen/chest_common");
        chest->GetBehaviourInParents<ScrollView>()->ScrollTo(*chest);
        Tap("chest_common/buyButton");
        Tap("ShopResultDialog/successButton");
        WaitUntil([&] { return IsOpen("ChestScreen"); }, 5);
        TapThroughChest();
        Wait(0.6);
    }
    ASSERT_TRUE(brought()) << "No chest brought a decoration";
    std::string kind(EnumName(*brought()));
    // The scene names its objects with a small first letter, so the kind Optimize is looked up as
    // optimize.
    kind[0] = static_cast<char>(std::tolower(kind[0]));

    Open(DECORATION_BUTTON);
    EXPECT_FALSE(GetEngine().Root().Find(fmt::format("DecorationInfoScreen/{}/lockRoot", kind))->IsActiveSelf());
    Open("cards/" + kind);
    EXPECT_THAT(Texts(), Contains(Term(LocalizeKey::Selected)));
}

} // namespace

} // namespace Pellory
