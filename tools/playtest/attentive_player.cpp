#include "tools/playtest/attentive_player.h"

#include "engine/scene/engine.h"
#include "tools/playtest/game_state.h"
#include "tools/playtest/playtest_session.h"

namespace Pellory {
namespace {

constexpr double SECONDS_BETWEEN_LOOKS = 0.5;

} // namespace

PlayReport PlayAttentively(PlaytestSession& session, double seconds, bool) {
    const GameState start = GameState::Of(session);
    GameState state = start;
    PlayReport report;
    DateTime lastPurchase = start.now;
    while (report.playedSeconds < seconds && !(start.restaurant && state.restaurant > start.restaurant)) {
        if (state.pointer) {
            session.Tap(*state.pointer);
        }
        session.Wait(SECONDS_BETWEEN_LOOKS);

        const GameState before = std::exchange(state, GameState::Of(session));
        report.playedSeconds = (state.now - start.now).TotalSeconds();
        report.longestWaitSeconds = std::max(report.longestWaitSeconds, (state.now - lastPurchase).TotalSeconds());
        if (state.stations != before.stations) {
            lastPurchase = state.now;
        }
    }
    return report;
}

} // namespace Pellory
