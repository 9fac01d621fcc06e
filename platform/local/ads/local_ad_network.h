#pragma once

#include <array>
#include <vector>

#include "platform/ports/i_ad_network.h"

namespace Orvane {

class Engine;

/// An ad network whose only advert is a placeholder card. Its banners load, and take up no room.
class LocalAdNetwork final : public IAdNetwork, public Trackable {
public:
    explicit LocalAdNetwork(Engine& engine);

    void Initialize(Action<const std::vector<AdAdapterStatus>&> onDone) override;
    /// A desktop has no advertising id to give, so it answers as a phone whose player has limited ad tracking.
    void RequestAdvertisingId(Action<const std::string&> onDone) override;
    /// The network must outlive the ad.
    std::unique_ptr<INetworkAd> CreateAd(EAdFormat format, std::string_view unitId, AdCallbacks callbacks) override;

    // For tests.
    void SetFailsToLoad(bool fails) { _failsToLoad = fails; }
    void SetFailsToShow(bool fails) { _failsToShow = fails; }
    /// Silent, the network leaves every load unanswered; answering again, it answers the loads it held, late.
    void SetAnswersLoads(bool answers);
    /// Every ad loaded so far and not yet shown is no longer loaded, as a network takes back an ad kept too long, and
    /// it says nothing of it.
    void ExpireLoaded() { ++_expiries; }
    int ShownCount() const { return _shownCount; }
    /// Of every format, failed ones included.
    int LoadCount() const { return _loadCount; }
    int LoadCount(EAdFormat format) const { return _loadCounts[static_cast<std::size_t>(format)]; }

private:
    class Ad;

    Engine& _engine;
    int _requestCount = 0;
    int _shownCount = 0;
    int _loadCount = 0;
    std::array<int, 3> _loadCounts{};
    bool _failsToLoad = false;
    bool _failsToShow = false;
    bool _answersLoads = true;
    int _expiries = 0;
    std::vector<Action<>> _heldLoads;
};

} // namespace Orvane
