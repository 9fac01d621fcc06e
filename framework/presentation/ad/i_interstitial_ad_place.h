#pragma once

#include <cstdint>
#include <string_view>

#include "framework/presentation/ad/ad_types.h"

namespace Orvane::inline AdDomain {

/// A spot in the game that shows interstitial ads. Its ads tell it what became of them.
class IInterstitialAdPlace {
public:
    virtual ~IInterstitialAdPlace() = default;

    virtual void OnInterstitialLoaded() = 0;
    virtual void OnInterstitialOnAdLoadFailed(int statusCode, std::string_view message) = 0;
    virtual void OnInterstitialOpen(std::string_view madiationName, std::string_view response) = 0;
    virtual void OnInterstitialShowFailed(EAdState state, int statusCode, std::string_view message) = 0;
    virtual void OnInterstitialPaidData(std::string_view madiationName, std::string_view correncyCode,
                                        std::int64_t amount, std::string_view precision) = 0;
    virtual void OnInterstitialAdClosed() = 0;
};

} // namespace Orvane::inline AdDomain
