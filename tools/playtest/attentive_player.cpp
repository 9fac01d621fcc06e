/*
 * Steps frames until the game has started or the time is up, then lets a Player play with the same
 * Hands, which also give the seconds played.
 */
#include "tools/playtest/attentive_player.h"

#include "tools/playtest/player/player.h"
#include "tools/playtest/playtest_session.h"

namespace Pellory {

PlayReport PlayAttentively(PlaytestSession& session, double seconds, bool watchesAds) {
    Hands hands(session, seconds);
    while (!session.Game().IsStarted() && !hands.IsTimeUp()) {
        session.StepFrame();
    }
    PlayReport report = hands.IsTimeUp() ? PlayReport() : Player(session, hands, watchesAds).Play();
    report.playedSeconds = hands.SecondsPlayed();
    return report;
}

} // namespace Pellory
