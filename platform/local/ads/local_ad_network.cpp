/*
 * Plays the part of an ad network with a countdown card. An ad goes from Load through
 * FinishLoading to Show and OnCardClosed, and reports to its owner from calls posted to the
 * engine, not from within Load or Show. The network holds what its ads share: the counters, the
 * failure switches, the held loads and the expiry count.
 */
#include "platform/local/ads/local_ad_network.h"

#include <utility>

#include "engine/base/handle.h"
#include "engine/scene/behaviour_registry.h"
#include "engine/scene/engine.h"
#include "platform/local/ads/ad_card.h"

namespace Orvane {
namespace {

constexpr const char* ADAPTER_NAME = "placeholder";
constexpr int NO_FILL = 3;
constexpr int NOT_SHOWN = 4;
constexpr const char* LIMITED_ADVERTISING_ID = "00000000-0000-0000-0000-000000000000";

} // namespace

// One ad, of which each load is good for one showing. Being Trackable, it may be destroyed while
// posted calls still wait for it.
class LocalAdNetwork::Ad final : public INetworkAd, public Trackable {
public:
    Ad(LocalAdNetwork& network, EAdFormat format, AdCallbacks callbacks)
        : _network(network), _format(format), _callbacks(std::move(callbacks)) {}

    ~Ad() override {
        // An ad that was never shown has no card; one that goes while its card is up takes the
        // card with it.
        if (_card) {
            _card->Object().Destroy();
        }
    }

    void Load() override {
        ++_network._loadCount;
        ++_network._loadCounts[static_cast<std::size_t>(_format)];
        if (_network._answersLoads) {
            _network._engine.Post({this, &Ad::FinishLoading});
        } else {
            _network._heldLoads.push_back({this, &Ad::FinishLoading});
        }
    }
    // An ad loaded while the expiry count was 0 stops being loaded once ExpireLoaded makes it 1,
    // so the network needs no list of its ads.
    bool IsLoaded() const override { return _isLoaded && _expiriesAtLoad == _network._expiries; }
    void Hide() override {}
    AdResponseInfo ResponseInfo() const override { return _responseInfo; }

    void Show() override {
        // A banner has no card, and showing it makes no report and is not counted.
        if (_format == EAdFormat::Banner) {
            return;
        }
        // Read before the flag is cleared, because IsLoaded depends on it. A showing that fails
        // spends the load too.
        const bool wasLoaded = IsLoaded();
        _isLoaded = false;
        if (!wasLoaded || _network._failsToShow) {
            Later([this] { _callbacks.failedToShow({NOT_SHOWN, "The ad could not be shown"}); });
            return;
        }
        // Up at once, so that a second tap on the button that asked for it lands on the card.
        _card = _network._engine.Instantiate(AdCard::TEMPLATE_NAME).GetBehaviour<AdCard>();
        _card->Closed = {this, &Ad::OnCardClosed};
        ++_network._shownCount;
        Later([this] { _callbacks.opening(); });
        Later([this] { _callbacks.paid({"USD", 0, "Unknown"}); });
    }

private:
    // Each report is a call of its own, because any of them may destroy the ad.
    template <class Report>
    void Later(Report report) {
        _network._engine.Post({this, report});
    }

    void FinishLoading() {
        // Checked when the answer is given, not when Load is called, so a held load meets the
        // conditions at its release.
        if (_network._failsToLoad || !_network._engine.IsNetworkReachable()) {
            _callbacks.failedToLoad({NO_FILL, "No ad is available"});
            return;
        }
        _isLoaded = true;
        _expiriesAtLoad = _network._expiries;
        // Only successful loads take a number, and the count is shared by all ads of the network.
        _responseInfo = {ADAPTER_NAME, std::to_string(++_network._requestCount)};
        // This call comes last because it may destroy the ad.
        _callbacks.loaded();
    }

    void OnCardClosed(bool isWatched) {
        // The reward is posted ahead of the closing report, and a card closed early earns none.
        if (isWatched && _format == EAdFormat::Rewarded) {
            Later([this] { _callbacks.rewardEarned(1.0); });
        }
        Later([this] { _callbacks.closed(); });
    }

    LocalAdNetwork& _network;
    EAdFormat _format;
    AdCallbacks _callbacks;
    AdResponseInfo _responseInfo;
    Handle<AdCard> _card;
    bool _isLoaded = false;
    int _expiriesAtLoad = 0;
};

LocalAdNetwork::LocalAdNetwork(Engine& engine) : _engine(engine) {
    engine.Behaviours().Add<AdCard>("AdCard");
}

void LocalAdNetwork::Initialize(Action<const std::vector<AdAdapterStatus>&> onDone) {
    _engine.Post({this, [onDone] { onDone({{ADAPTER_NAME, "Adverts are placeholder cards", true}}); }});
}

void LocalAdNetwork::RequestAdvertisingId(Action<const std::string&> onDone) {
    _engine.Post({this, [onDone] { onDone(LIMITED_ADVERTISING_ID); }});
}

void LocalAdNetwork::SetAnswersLoads(bool answers) {
    _answersLoads = answers;
    // Turning answers off holds only later loads; those already posted are still answered. Turning
    // them on posts the held loads in the order they were made and empties the list, so each is
    // posted once.
    if (answers) {
        // An ad destroyed meanwhile is skipped.
        for (Action<>& load : std::exchange(_heldLoads, {})) {
            _engine.Post(std::move(load));
        }
    }
}

std::unique_ptr<INetworkAd> LocalAdNetwork::CreateAd(EAdFormat format, std::string_view, AdCallbacks callbacks) {
    return std::make_unique<Ad>(*this, format, std::move(callbacks));
}

} // namespace Orvane
