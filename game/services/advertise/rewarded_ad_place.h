#pragma once

#include <string>

#include "game/services/abstraction/i_advertise_service.h"

namespace Pellory {

/// One slot for a rewarded ad, which passes all news of its ads on to the advertise service. Only the ad module knows
/// whether it holds one.
class RewardedAdPlace final : public IRewardedAdPlace {
public:
    RewardedAdPlace(std::string id, IAdvertiseService& service) : _id(std::move(id)), _service(service) {}

    const std::string& Id() const { return _id; }

    void OnVideoLoaded() override;
    void OnVideoLoadFailed(EAdState state, int code, std::string_view message) override;
    void OnVideoReward(bool hasReward) override;
    void OnVideoOpen(std::string_view mediationName, std::string_view response) override;
    void OnVideoShowFailed(EAdState state, int statusCode, std::string_view message) override;
    void OnVideoPaidData(std::string_view mediationName, std::string_view currencyCode, std::int64_t amount,
                         std::string_view precision) override;

private:
    std::string _id;
    IAdvertiseService& _service;
};

} // namespace Pellory
