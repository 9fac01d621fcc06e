/*
 * Takes a snapshot of a running game from its engine and services. GameState::Of first fills in
 * what the engine and session know, and stops there until the game has started. After that it adds
 * the screens, the currencies and the tutorial's pointer, and the restaurant with its stations
 * once a level is loaded. Nothing is kept between calls.
 */
#include "tools/playtest/game_state.h"

#include "engine/scene/engine.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/ui_probe.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "game/data/common/coin_currency.h"
#include "game/data/config/retaurant_configuration.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_gameplay_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_upgrade_service.h"
#include "game/services/tutorial/tutorial_canvas.h"
#include "tools/playtest/playtest_session.h"

namespace Pellory {
namespace {

std::vector<StationState> StationsOf(const RetaurantConfiguration& configuration, const IUpgradeService& upgrades) {
    std::vector<StationState> stations;
    for (const FoodMakerBaseData& maker : configuration.FoodCreatorBaseDatas()) {
        const EFoodType food = maker.FoodType();
        stations.push_back({food, upgrades.GetFoodMakerLevel(food), upgrades.GetFoodMakerStars(food),
                            upgrades.GetFoodMakerDeviceCount(food)});
    }
    return stations;
}

// Prefers a point that the hit-testing has found for the object or something below it, so that a
// tap there gets a response. None when the tutorial points at nothing.
std::optional<Vector2> PointerOf(PlaytestSession& session) {
    const SceneObject* pointedAt = session.Get<TutorialCanvas>().Target();
    if (!pointedAt) {
        return std::nullopt;
    }
    // An object's own position can lie on its very edge.
    for (const UiProbe::Target& target : UiProbe::Targets(session.GetEngine())) {
        if (target.object->IsWithin(*pointedAt)) {
            return target.point;
        }
    }
    // Nothing in the object responds to a tap just now, so its own position has to do, rounded to
    // whole pixels.
    const auto& canvases = session.GetEngine().GetSystem<CanvasSystem>();
    return glm::round(canvases.CanvasToScreen(canvases.CanvasPointOf(*pointedAt)));
}

} // namespace

GameState GameState::Of(PlaytestSession& session) {
    const Engine& engine = session.GetEngine();
    GameState state{.frame = engine.Time().frame,
                    .now = engine.Clock().UtcNow(),
                    .dishes = session.DishCount(),
                    .errors = session.ErrorCount()};
    // The services are asked only after the start. Until then the mode stays None, the coins "0",
    // and the restaurant and the pointer empty.
    if (!session.Game().IsStarted()) {
        return state;
    }

    const auto& screens = session.Get<IScreenStack>();
    for (int i = 0; i < screens.OpenScreenCount(); ++i) {
        state.screens.emplace_back(screens.ScreenAt(i)->ScreenName());
    }
    state.mode = session.Get<IGameplayService>().CurrentGameplayType();
    state.coins = session.Get<ICurrencyService>().CoinCount().ToString();
    state.gems = session.Get<ICurrencyService>().GemCount();
    state.pointer = PointerOf(session);

    const auto& levels = session.Get<ILevelService>();
    // The restaurant and its stations are set together: without a configuration the index is left
    // out too, even if the level service could name one.
    if (const RetaurantConfiguration* configuration = levels.CurrentLevelConfigurationData()) {
        state.restaurant = levels.ActiveLevelIndex();
        state.stations = StationsOf(*configuration, session.Get<IUpgradeService>());
    }
    return state;
}

} // namespace Pellory
