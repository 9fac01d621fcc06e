/*
 * Translates the network's callbacks into calls on the listener and the placement. Where both are
 * told, the listener comes first and receives a shared pointer to the ad.
 */
#include "game/handlers/advertise/interstitial.h"

namespace Pellory {

void Interstitial::OnLoaded() {
    _listener.OnInterstitialAdLoaded(shared_from_this(), &_place);
    _place.OnInterstitialLoaded();
}

// The listener gets the same call for a failed load and a failed show; only the placement learns
// which one it was, with code and message.
void Interstitial::OnFailedToLoad(const AdError& error) {
    _listener.OnInterstitialAdFailed(shared_from_this(), &_place);
    _place.OnInterstitialOnAdLoadFailed(error.code, error.message);
}

void Interstitial::OnFailedToShow(const AdError& error) {
    _listener.OnInterstitialAdFailed(shared_from_this(), &_place);
    _place.OnInterstitialShowFailed(EAdState::Failed, error.code, error.message);
}

void Interstitial::OnOpening() {
    const AdResponseInfo info = ResponseInfo();
    _place.OnInterstitialOpen(info.mediationAdapter, info.responseId);
}

void Interstitial::OnClosed() {
    _listener.OnInterstitialAdClosed(shared_from_this(), &_place);
    _place.OnInterstitialAdClosed();
}

void Interstitial::OnPaid(const AdValue& value) {
    _place.OnInterstitialPaidData(ResponseInfo().mediationAdapter, value.currencyCode, value.micros, value.precision);
}

} // namespace Pellory
