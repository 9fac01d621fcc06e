/*
 * Relays each report about a rewarded ad unchanged to the advertise service, without saying which
 * place it came from, so the service treats all places alike.
 */
#include "game/services/advertise/rewarded_ad_place.h"

namespace Pellory {

void RewardedAdPlace::OnVideoLoaded() {
    _service.OnVideoLoaded();
}

void RewardedAdPlace::OnVideoLoadFailed(EAdState state, int code, std::string_view message) {
    _service.OnVideoLoadFailed(state, code, message);
}

void RewardedAdPlace::OnVideoReward(bool hasReward) {
    // The service only notes the result during this call and pays out later, from its update task.
    _service.OnVideoReward(hasReward);
}

void RewardedAdPlace::OnVideoOpen(std::string_view mediationName, std::string_view response) {
    _service.OnVideoOpen(mediationName, response);
}

void RewardedAdPlace::OnVideoShowFailed(EAdState state, int statusCode, std::string_view message) {
    _service.OnVideoShowFailed(state, statusCode, message);
}

void RewardedAdPlace::OnVideoPaidData(std::string_view mediationName, std::string_view currencyCode,
                                      std::int64_t amount, std::string_view precision) {
    _service.OnVideoPaidData(mediationName, currencyCode, amount, precision);
}

} // namespace Pellory
