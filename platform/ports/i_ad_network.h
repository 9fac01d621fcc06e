#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/delegate.h"

namespace Orvane {

enum class EAdFormat { Rewarded, Interstitial, Banner };

struct AdError {
    int code = 0;
    std::string message;
};

/// Who filled an ad request; both texts are empty while that is not known.
struct AdResponseInfo {
    std::string mediationAdapter;
    std::string responseId;
};

/// What one showing earned.
struct AdValue {
    std::string currencyCode;
    std::int64_t micros = 0;
    std::string precision;
};

struct AdAdapterStatus {
    std::string name;
    std::string description;
    bool isReady = false;
};

/// What an ad reports, always on a later frame than the call that caused it. Any of these may destroy the ad.
struct AdCallbacks {
    Action<> loaded;
    Action<const AdError&> failedToLoad;
    Action<const AdError&> failedToShow;
    Action<> opening;
    Action<> closed;
    Action<const AdValue&> paid;
    Action<double> rewardEarned;
};

/// One ad of the network. Once destroyed it reports nothing more.
class INetworkAd {
public:
    virtual ~INetworkAd() = default;

    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    /// For banners; a full-screen ad is closed by the player.
    virtual void Hide() = 0;
    virtual AdResponseInfo ResponseInfo() const = 0;
};

/// The advertising network.
class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    virtual void Initialize(Action<const std::vector<AdAdapterStatus>&> onDone) = 0;
    /// The identifier the device gives advertisers: all zeros when the player has limited ad tracking, empty where the
    /// device has none. It follows the player across apps, so it is personal data.
    virtual void RequestAdvertisingId(Action<const std::string&> onDone) = 0;
    virtual std::unique_ptr<INetworkAd> CreateAd(EAdFormat format, std::string_view unitId, AdCallbacks callbacks) = 0;
};

} // namespace Orvane
