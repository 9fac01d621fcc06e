#pragma once

namespace Orvane::inline TaskDomain {

/// The pauses of a `BackOff` for a request that the player may be waiting on, to a service whose failures tend to pass
/// within seconds: an advert that the network had none for, cups that the board did not take. Asking again at once
/// would ask on every frame; after two minutes, a service that has come back would keep the player waiting.
struct QuickRetry {
    static constexpr double FIRST_PAUSE_SECONDS = 2.0;
    static constexpr double LONGEST_PAUSE_SECONDS = 120.0;
};

} // namespace Orvane::inline TaskDomain
