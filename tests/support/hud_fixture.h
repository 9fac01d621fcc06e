/*
 * Prepares a running game for tests of its head-up display by going straight to the services for
 * progress, coins and station levels instead of playing for them. Changes that the display should
 * show from the outset are followed by a restart on the same data folder. The short waits let
 * screens settle before the next tap.
 */
#pragma once

#include <fmt/format.h>

#include "game/data/common/coin_currency.h"
#include "game/data/common/event_extension.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_upgrade_service.h"
#include "game/services/abstraction/i_user_interface_service.h"
#include "tests/support/playtest_fixture.h"

namespace Pellory::Testing {

/// The game without its tutorials, and short cuts to where the head-up display has something to show.
class HudFixture : public PlaytestFixture {
protected:
    // The overlays are written during construction because they count only from the next start on.
    HudFixture() {
        for (const char* guided : {"Restaurant01Configuration", "Restaurant02Configuration"}) {
            Overlay(fmt::format("{}.unguided.json", guided), R"({"_firstTutorialName": ""})");
        }
    }

    /// Counted from 1. Past the first restaurant the footer has all its buttons.
    void StartIn(int restaurant) {
        Start();
        if (restaurant > 1) {
            // One unlock leads to the next restaurant, so restaurant 3 takes two passes, and
            // restaurant 1 skips this block and its restart.
            for (int i = 1; i < restaurant; ++i) {
                Get<ILevelService>().UnlockNextLevel();
            }
            Get<IUserInterfaceService>().SetIsUpgradeButtonUnlocked(true);
            Get<IUserInterfaceService>().SetIsRenovateButtonUnlocked(true);
            Get<IUserInterfaceService>().SetIs2xButtonUnlocked(true);
            Restart();
        }
        Wait(0.5);
        if (IsOpen("NewLevelUnlockedScreen")) {
            Tap("confirmButton");
        }
        Wait(1);
    }

    /// Unlocks every station, brings it to that level for nothing, and starts again.
    void RaiseStations(int level) {
        // This reference belongs to the running session and must not be used after the restart
        // below, which replaces that session.
        auto& upgrades = Get<IUpgradeService>();
        for (const StationState& station : State().stations) {
            upgrades.UnlockDevice(station.food);
            // The level is asked anew on each pass, since the station list is a snapshot; a
            // station already at the level or above stays as it is.
            while (upgrades.GetFoodMakerLevel(station.food) < level) {
                upgrades.UpgradeFoodMaker(station.food);
            }
        }
        Restart();
        Wait(1);
    }

    void OpenStation(std::size_t index = 0) const {
        Tap(fmt::format("{}/icon", EnumName(State().stations.at(index).food)));
        Wait(0.5);
    }

    // Unlike Tap, this does not wait for the target, which must already be listed.
    void Press(std::string_view name) const { Session().Press(FindTarget(Targets(), name)->point); }
    void Fund(CurrencyCarrier coins) const { Wallet().AddCoinWithoutBooster(coins); }
    ICurrencyService& Wallet() const { return Get<ICurrencyService>(); }
    // Compares whole labels: "12" does not match a label that reads "120".
    bool Shows(std::string_view text) const { return std::ranges::count(Texts(), text) > 0; }

    void WatchAd() const { Wait(3.6); }
    void SkipAd() const {
        Tap("AdCard/closeButton");
        Wait(4);
    }
};

} // namespace Pellory::Testing
