#pragma once

namespace Pellory {

/// What an offer of a lantern event holds. No event sells one at present.
struct LimitOfferData {
    int limitOfferCoinCount = 0;
    int limitOfferBLanternCount = 0;
    int limitOfferYLanternCount = 0;
};

} // namespace Pellory
