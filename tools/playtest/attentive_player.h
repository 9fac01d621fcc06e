#pragma once

namespace Pellory {

class PlaytestSession;

struct PlayReport {
    double playedSeconds = 0.0;
    /// Between two purchases.
    double longestWaitSeconds = 0.0;
    /// From the start of play. A renovation is a purchase too.
    double lastPurchaseSeconds = 0.0;
    /// In the upgrade list of the restaurant played, when it was left.
    int coinUpgradesLeft = 0;
};

/// Plays by pointer alone for that long, or until a renovation has loaded the next restaurant. Never spends money.
PlayReport PlayAttentively(PlaytestSession& session, double seconds, bool watchesAds);

} // namespace Pellory
