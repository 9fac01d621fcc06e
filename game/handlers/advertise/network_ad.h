#pragma once

#include <memory>
#include <string_view>

#include "framework/presentation/ad/ad_types.h"
#include "game/pellory.h"
#include "platform/ports/i_ad_network.h"

namespace Pellory {

/// What rewarded ads and interstitials have in common: one ad of the network, from its request until it is disposed.
class NetworkAd : public Trackable {
public:
    virtual ~NetworkAd() = default;

    void Load(IAdNetwork& network, EAdFormat format, std::string_view unitId);
    bool IsDisposed() const { return !_ad; }

protected:
    bool IsLoaded() const { return _ad && _ad->IsLoaded(); }
    EAdState StartShowing();
    void Release() { _ad.reset(); }
    AdResponseInfo ResponseInfo() const { return _ad ? _ad->ResponseInfo() : AdResponseInfo(); }

private:
    virtual void OnLoaded() = 0;
    virtual void OnFailedToLoad(const AdError& error) = 0;
    virtual void OnFailedToShow(const AdError& error) = 0;
    virtual void OnOpening() = 0;
    virtual void OnClosed() = 0;
    virtual void OnPaid(const AdValue& value) = 0;
    virtual void OnRewardEarned(double /*amount*/) {}

    std::unique_ptr<INetworkAd> _ad;
};

} // namespace Pellory
