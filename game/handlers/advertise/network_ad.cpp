/*
 * Connects an ad of the network to the virtual callbacks of its subclass, then starts loading or
 * showing it.
 */
#include "game/handlers/advertise/network_ad.h"

namespace Pellory {

void NetworkAd::Load(IAdNetwork& network, EAdFormat format, std::string_view unitId) {
    _ad = network.CreateAd(format, unitId,
                           {.loaded = {this, &NetworkAd::OnLoaded},
                            .failedToLoad = {this, &NetworkAd::OnFailedToLoad},
                            .failedToShow = {this, &NetworkAd::OnFailedToShow},
                            .opening = {this, &NetworkAd::OnOpening},
                            .closed = {this, &NetworkAd::OnClosed},
                            .paid = {this, &NetworkAd::OnPaid},
                            .rewardEarned = {this, &NetworkAd::OnRewardEarned}});
    // Comes after the assignment, so that a callback raised during the load already finds _ad set.
    _ad->Load();
}

EAdState NetworkAd::StartShowing() {
    if (!_ad) {
        return EAdState::NotRequest;
    }
    if (!_ad->IsLoaded()) {
        return EAdState::NotLoaded;
    }
    // Success means only that showing was requested; a later failure arrives through
    // OnFailedToShow.
    _ad->Show();
    return EAdState::Success;
}

} // namespace Pellory
