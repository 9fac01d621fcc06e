/*
 * Drives purchases through the game's own screens and measures what they change. A test starts the
 * game, opens a screen, taps an item's button, answers the payment sheet, waits for the result
 * dialog and then dismisses what follows. Taking a `Holdings` before and another after lets one
 * comparison cover the whole effect. The steps share no fields: each finds its place from the
 * screen now on top, so they must run in that order.
 */
#pragma once

#include <map>

#include <gmock/gmock.h>

#include "engine/ui/scroll_view.h"
#include "framework/core/storage/i_storage.h"
#include "framework/presentation/localize/i_localize.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "game/data/chest/hero_chest_cart_base_data.h"
#include "game/data/common/event_extension.h"
#include "game/data/models/level_data_model.h"
#include "game/services/abstraction/i_advertise_service.h"
#include "game/services/abstraction/i_chest_service.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_hero_service.h"
#include "game/services/abstraction/i_pack_offers_service.h"
#include "game/services/abstraction/i_reward_service.h"
#include "game/services/abstraction/i_shop_service.h"
#include "game/services/abstraction/i_upgrade_service.h"
#include "tests/support/playtest_fixture.h"

namespace Pellory::Testing {

/// Everything that a purchase can change, coins and chests aside.
struct Holdings {
    int gems = 0;
    bool hasNoAds = false;
    int extraSlots = 0;
    std::map<std::string, int> heroCards;

    // Compares every field, so a new one counts at once; the printer below has to be extended by
    // hand.
    bool operator==(const Holdings&) const = default;

    friend std::ostream& operator<<(std::ostream& out, const Holdings& holdings) {
        return out << holdings.gems << " gems, no ads " << holdings.hasNoAds << ", " << holdings.extraSlots
                   << " slots, " << testing::PrintToString(holdings.heroCards);
    }
};

/// A game without tutorials, and the taps that lead through a purchase.
class ShopFixture : public PlaytestFixture {
protected:
    // Only lays the overlay; the game itself starts later, when a test calls `StartEarning` or
    // `Start`.
    void SetUp() override { Overlay("Restaurant01Configuration.untaught.json", R"({"_firstTutorialName": ""})"); }

    /// Coin packs are worth nothing until something is on sale.
    void StartEarning() {
        Start();
        Get<IUpgradeService>().UnlockDevice(State().stations[0].food);
    }

    /// The free chest is free from the third restaurant on. The rules follow at once; the scene stays as it is.
    void PretendToBeIn(int restaurantIndex) const {
        const auto move = [=](LevelDataModel& model) { model.SetActiveLevelId(restaurantIndex); };
        Get<IStorage>().LoadingModelAsync(LevelDataModel::FILE_NAME, false, Action<LevelDataModel&>::Unowned(move));
    }

    std::string Translate(std::string_view term) const { return Get<ILocalize>().GetTermTranslation(term); }

    IScreenStack& Screens() const { return Get<IScreenStack>(); }
    IShopService& Shop() const { return Get<IShopService>(); }
    ICurrencyService& Wallet() const { return Get<ICurrencyService>(); }
    IPackOffersService& Offers() const { return Get<IPackOffersService>(); }
    IRewardService& Rewards() const { return Get<IRewardService>(); }

    Holdings Owned() const {
        const IHeroService& heroes = Get<IHeroService>();
        // The values are matched to the fields by position, so this order must follow the
        // declarations in `Holdings`. The map starts empty and is filled below.
        Holdings holdings{Wallet().GemCount(), Get<IAdvertiseService>().IsNoAds(), heroes.UnlockedSlots(), {}};
        for (const std::string& hero : heroes.OwnedHeroes()) {
            holdings.heroCards[hero] = heroes.GetCartCount(hero);
        }
        return holdings;
    }

    // Gives an empty string when the stack has no screen.
    std::string TopScreen() const {
        const IScreenItem* top = Screens().LastScreen();
        return std::string(top ? top->ScreenName() : "");
    }

    void Open(std::string_view screen) const {
        if (TopScreen() != screen) {
            Screens().ShowScreen(screen, ECanvasType::ScreenCanvas, EPreviousScreenAct::None);
            Wait(0.4);
        }
    }

    /// Scrolls an item of the top screen into view, and taps one of its buttons.
    void TapItem(const std::string& item, const std::string& button = "buyButton") const {
        // The path hangs on the top screen: "big_deal" on "ShopScreen" gives
        // "ShopScreen/big_deal/buyButton".
        const std::string path = TopScreen() + "/" + item;
        SceneObject* object = GetEngine().Root().Find(path);
        // A failed assertion leaves only this method; the calling test runs on.
        ASSERT_TRUE(object) << path;
        // An item outside any scroll view is tapped where it stands.
        if (auto* scroll = object->GetBehaviourInParents<ScrollView>()) {
            scroll->ScrollTo(*object);
        }
        Tap(path + "/" + button);
    }

    // Also serves a cancelled payment, which ends in the same dialog.
    void AwaitResult() const {
        WaitUntil([&] { return TopScreen() == "ShopResultDialog"; });
    }

    void Pay() const {
        Tap("payButton");
        AwaitResult();
    }

    /// Dismisses the dialog and all that follows it. Gives the number of chests that were opened.
    int Collect() const {
        int chests = 0;
        const auto count =
            Action<std::string_view>::Unowned([&](std::string_view screen) { chests += screen == "ChestScreen"; });
        // Listens before the first tap, since that tap may already open a chest.
        ListenToEvent<EEventType::OnScreenOpened>(Get<IEvent>(), count);
        if (TopScreen() == "ShopResultDialog") {
            Tap("successButton");
        }
        // The cap ends the loop if a screen never closes: 500 rounds of 0.3 make at most 150
        // seconds of waiting.
        for (int taps = 0; taps < 500 && (TopScreen() == "ChestScreen" || TopScreen() == "PackOffersResultScreen");
             ++taps) {
            Wait(0.3);
            Run("tap 270 480");
        }
        // The listener writes to the local `chests`, so it must be gone before this method
        // returns.
        RemoveEventListener<EEventType::OnScreenOpened>(Get<IEvent>(), count);
        Wait(0.4);
        return chests;
    }

    // Matches part of a label, so "10" is also found in "100".
    bool Shows(std::string_view text) const {
        return std::ranges::any_of(Texts(),
                                   [&](const std::string& label) { return label.find(text) != std::string::npos; });
    }
};

} // namespace Pellory::Testing
