/*
 * Passes the network's callbacks on to the listener and the placement, with the listener first
 * where both are told. Earning the reward and closing the ad are separate events, and the reward
 * goes to the placement alone.
 */
#include "game/handlers/advertise/rewarded.h"

namespace Pellory {

void Rewarded::OnLoaded() {
    _listener.OnRewardedAdLoaded(shared_from_this(), &_place);
    _place.OnVideoLoaded();
}

void Rewarded::OnFailedToLoad(const AdError& error) {
    _listener.OnRewardedAdFailed(shared_from_this(), &_place);
    _place.OnVideoLoadFailed(EAdState::Failed, error.code, error.message);
}

void Rewarded::OnFailedToShow(const AdError& error) {
    _listener.OnRewardedAdFailed(shared_from_this(), &_place);
    _place.OnVideoShowFailed(EAdState::Failed, error.code, error.message);
}

void Rewarded::OnOpening() {
    const AdResponseInfo info = ResponseInfo();
    _place.OnVideoOpen(info.mediationAdapter, info.responseId);
}

void Rewarded::OnClosed() {
    _listener.OnRewardedAdClosed(shared_from_this(), &_place);
}

void Rewarded::OnPaid(const AdValue& value) {
    _place.OnVideoPaidData(ResponseInfo().mediationAdapter, value.currencyCode, value.micros, value.precision);
}

void Rewarded::OnRewardEarned(double amount) {
    // The placement learns only whether there was a reward: an amount of 10 gives true, 0 gives
    // false.
    _place.OnVideoReward(amount > 0.0);
}

} // namespace Pellory
