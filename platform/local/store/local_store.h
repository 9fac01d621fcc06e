#pragma once

#include <optional>
#include <vector>

#include "engine/base/trackable.h"
#include "platform/ports/i_store.h"

namespace Orvane {

class Engine;

/// A store in which no money moves: it sells whatever is listed, at the suggested price, to whoever taps "buy".
class LocalStore final : public IStore, public Trackable {
public:
    /// The ways in which real stores misbehave.
    struct Faults {
        bool failsToConnect = false;
        /// Ends every accepted purchase.
        std::optional<EStoreFailure> failure = {};
        bool staysPending = false;
        int deliveryCount = 1;
    };

    explicit LocalStore(Engine& engine);

    void SetFaults(const Faults& faults) { _faults = faults; }

    void Connect(std::vector<StoreListing> listings, IStoreListener& listener) override;
    void Disconnect() override { _listener = nullptr; }
    void InitiatePurchase(std::string_view productId, std::string_view developerPayload) override;

private:
    void OnSheetAnswered(const StoreProduct& product, bool isAccepted);
    void Fail(const StoreProduct& product, EStoreFailure reason);
    template <class Report>
    void Later(Report report);

    Engine& _engine;
    IStoreListener* _listener = nullptr;
    std::vector<StoreProduct> _products;
    Faults _faults;
    bool _isSheetOpen = false;
};

} // namespace Orvane
