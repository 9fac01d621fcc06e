/*
 * Visits the screens in three passes: along the button routes, through a chest, and then by name
 * for those in the configuration that have not turned up yet. The visitor runs the frames, while
 * this code decides what to open and closes it afterwards. The set of seen names joins the passes,
 * so the tour must begin with nothing open over the head-up display.
 */
#include "tools/benchmarks/game/screen_tour.h"

#include <set>

#include "engine/assets/assets.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "framework/presentation/ui/ui_main_config.h"
#include "game/services/abstraction/i_chest_service.h"
#include "tools/benchmarks/game/bench.h"

namespace Pellory {
namespace {

/// Each starts from the head-up display, and ends early at a button that this place does not have.
const std::vector<std::vector<std::string_view>> ROUTES = {
    {"upgradeButton"},
    {"Malasadas/icon"},
    {"Carrot/icon"},
    {"shopButton"},
    {"cardsButton", "unlockRoot/Delilah"},
    {"cardsButton", "decorationTab"},
    {"heroSelectButton"},
    {"selectDecorationButton", "blessing"},
    {"selectDecorationButton", "skinsTab"},
    {"heroOfDayButton"},
    {"premiumOffer"},
    {"renovateButton"},
    {"mapButton"},
    {"settingButton"},
    {"festivalButton", "rulesButton"},
    {"festivalButton", "leaderboardTab"},
};

} // namespace

void TourScreens(Bench& bench, const ScreenVisitor& visit) {
    auto& screens = bench.Get<IScreenStack>();
    // Starts with the head-up display itself, which the last pass would otherwise open a second
    // time.
    std::set<std::string> seen{std::string(screens.LastScreen()->ScreenName())};
    const auto look = [&](const std::function<void()>& open) {
        visit(open);
        // Read after the visit, because a tapped screen appears only once frames have run.
        seen.emplace(screens.LastScreen()->ScreenName());
    };
    const auto leave = [&] {
        bench.CloseScreens();
        // Thirty undrawn frames let the closing settle before the next route looks for its button.
        bench.Wait(0.5, false);
    };

    for (const std::vector<std::string_view>& route : ROUTES) {
        // PushTap only queues the tap, so there is nothing left to open, and the visitor's frames
        // deliver it. The next button is sought once those have run.
        for (auto button = route.begin(); button != route.end() && bench.PushTap(*button); ++button) {
            look([] {});
        }
        leave();
    }

    // Added outside the visit, so that the visitor is handed only the opening.
    bench.Get<IChestService>().AddChest(EChestType::Wonder);
    look([&] { bench.Get<IChestService>().UseLastChest(); });
    leave();

    const auto config = bench.GetEngine().Assets().Read<UIMainConfig>(UIMainConfig::RESOURCES_PATH);
    for (const UIScreenItemData& screen : config.ScreenItems()) {
        if (!seen.contains(screen.ScreenKey())) {
            look([&] { screens.ShowScreen(screen.ScreenKey(), ECanvasType::ScreenCanvas, EPreviousScreenAct::None); });
            leave();
        }
    }
}

} // namespace Pellory
