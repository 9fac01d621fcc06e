/*
 * Plays a store from listings, a payment sheet and configurable faults. Connect turns the listings
 * into products, InitiatePurchase opens the sheet, and OnSheetAnswered turns the answer into a
 * failure or a number of deliveries. Everything the listener is told goes through Later, which
 * posts it to the engine.
 */
#include "platform/local/store/local_store.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/guid.h"
#include "engine/scene/behaviour_registry.h"
#include "engine/scene/engine.h"
#include "platform/local/store/payment_sheet.h"

namespace Orvane {

LocalStore::LocalStore(Engine& engine) : _engine(engine) {
    engine.Behaviours().Add<PaymentSheet>("PaymentSheet");
}

template <class Report>
void LocalStore::Later(Report report) {
    _engine.Post({this, [this, report] {
                      // The listener is looked up when the report runs, not when it is posted.
                      // Disconnect therefore silences reports still queued, and after a new
                      // Connect they go to the new listener.
                      if (_listener) {
                          report(*_listener);
                      }
                  }});
}

void LocalStore::Connect(std::vector<StoreListing> listings, IStoreListener& listener) {
    _listener = &listener;
    _products.clear();
    for (const StoreListing& listing : listings) {
        _products.push_back({listing.id, listing.kind, listing.suggestedPrice, listing.suggestedCurrencyCode});
    }
    Later(
        [this](IStoreListener& to) { _faults.failsToConnect ? to.OnInitializeFailed() : to.OnInitialized(_products); });
}

void LocalStore::InitiatePurchase(std::string_view productId, std::string_view) {
    const auto found = std::ranges::find(_products, productId, &StoreProduct::id);
    if (!_listener || found == _products.end()) {
        Fail({.id = std::string(productId), .isoCurrencyCode = {}}, EStoreFailure::ProductUnavailable);
    } else if (_isSheetOpen) {
        Fail(*found, EStoreFailure::ExistingPurchasePending);
    } else {
        // Up at once, so that a second tap on the same button lands on the sheet.
        _engine.Instantiate(PaymentSheet::TEMPLATE_NAME)
            .GetBehaviour<PaymentSheet>()
            ->Show(_listener->ProductTitle(productId),
                   fmt::format("{} {}", static_cast<float>(found->localizedPrice), found->isoCurrencyCode),
                   {this, [this, product = *found](bool isAccepted) { OnSheetAnswered(product, isAccepted); }});
        _isSheetOpen = true;
    }
}

void LocalStore::OnSheetAnswered(const StoreProduct& product, bool isAccepted) {
    _isSheetOpen = false;
    // Declining wins over a configured failure, so the fault shows only on accepted purchases.
    if (!isAccepted || _faults.failure) {
        Fail(product, isAccepted ? *_faults.failure : EStoreFailure::UserCancelled);
        return;
    }
    const StoreTransaction transaction{
        NewGuid(_engine.Rng()), product,
        _faults.staysPending ? EStoreTransactionState::Pending : EStoreTransactionState::Completed};
    // All deliveries carry the same transaction: a count of 2 reports one id twice, and 0 reports
    // nothing.
    for (int delivery = 0; delivery < _faults.deliveryCount; ++delivery) {
        Later([transaction](IStoreListener& to) { to.ProcessPurchase(transaction); });
    }
}

void LocalStore::Fail(const StoreProduct& product, EStoreFailure reason) {
    Later([product, reason](IStoreListener& to) { to.OnPurchaseFailed(product, reason); });
}

} // namespace Orvane
