/*
 * Completes a desktop purchase on the spot, with a random number as its token, and reports an
 * unknown sku as failed.
 */
#include "game/handlers/vendor/windows_handler.h"

#include "engine/scene/engine.h"

namespace Pellory {
namespace {

constexpr int MIN_TOKEN = 1'000'000;
constexpr int TOKEN_LIMIT = 9'000'000;

} // namespace

void WindowsHandler::TryBuyProduct(std::string_view sku, std::string_view) {
    if (const VendorPurchaseItem* product = GetProductNameById(sku)) {
        // Both bounds have seven digits, so the token does too.
        const std::string token = std::to_string(_engine.Rng().Range(MIN_TOKEN, TOKEN_LIMIT));
        _eventHandler->PurchasedSuccessful(*product, CURRENCY_CODE, _engine.Clock().UtcNow().Pack(), token);
    } else {
        _eventHandler->PurchasedFailed(0, "Unknown product", sku);
    }
}

} // namespace Pellory
