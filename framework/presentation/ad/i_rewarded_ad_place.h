#pragma once

#include <cstdint>
#include <string_view>

#include "framework/presentation/ad/ad_types.h"

namespace Orvane::inline AdDomain {

/// A spot in the game that offers rewarded ads. Its ads tell it what became of them.
class IRewardedAdPlace {
public:
    virtual ~IRewardedAdPlace() = default;

    virtual void OnVideoLoaded() = 0;
    virtual void OnVideoLoadFailed(EAdState adState, int code, std::string_view message) = 0;
    virtual void OnVideoReward(bool hasReward) = 0;
    virtual void OnVideoOpen(std::string_view madiationName, std::string_view response) = 0;
    virtual void OnVideoShowFailed(EAdState state, int statusCode, std::string_view message) = 0;
    virtual void OnVideoPaidData(std::string_view madiationName, std::string_view correncyCode, std::int64_t amount,
                                 std::string_view precision) = 0;
};

} // namespace Orvane::inline AdDomain
