/*
 * Builds analytics keys from a level number and text parts. Level keys take their number from the
 * caller, while shop keys read it from the service that Initialize stores.
 */
#include "game/data/keys/analytic_keys.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/handle.h"
#include "game/services/abstraction/i_level_service.h"

namespace Pellory::AnalyticKeys {
namespace {

// Shared by the shop key functions; until it is set, they report restaurant 1.
Handle<ILevelService> shopLevelService;

int ActiveLevelNumber() {
    return shopLevelService ? shopLevelService->ActiveLevelIndex() + 1 : 1;
}

} // namespace

void Initialize(ILevelService& levelService) {
    shopLevelService = &levelService;
}

// "Chef's Pie: Big" becomes "Chefs_Pie__Big": the colon and the space each leave an underscore.
std::string CheckForForbiddenChars(std::string_view key) {
    std::string cleaned(key);
    std::erase(cleaned, '\'');
    std::ranges::replace_if(
        cleaned, [](char c) { return c == '"' || c == ':' || c == ' '; }, '_');
    return cleaned;
}

std::string CreateKey(std::string_view key, int levelNo) {
    return fmt::format("Lvl{}_{}", levelNo + 1, CheckForForbiddenChars(key));
}

// Only `key` is cleaned; `productName` goes in as it is.
std::string CreateKey(std::string_view key, std::string_view productName, int levelNo) {
    return fmt::format("Lvl{}_{}_{}", levelNo + 1, productName, CheckForForbiddenChars(key));
}

std::string CreateKeyHud(std::string_view key, int levelNo) {
    return "HUD_" + CreateKey(key, levelNo);
}

std::string CreateShopKeyForNoAd(std::string_view /*shopItemId*/, std::string_view eventType) {
    return fmt::format("Lvl{}_{}_{}", ActiveLevelNumber(), SHOP_NO_AD, eventType);
}

// Any purchase type other than Money counts as not cash.
std::string CreateShopKey(std::string_view shopItemId, std::string_view eventType, EPurchaseType purchaseType) {
    const std::string_view payment = purchaseType == EPurchaseType::Money ? SHOP_CASH : SHOP_NOT_CASH;
    return fmt::format("Lvl{}_{}_{}_{}", ActiveLevelNumber(), payment, shopItemId, eventType);
}

// Gives "RV:FreeChest" for "FreeChest". Cleaning the result afterwards would turn its colon into
// an underscore.
std::string CreateRewardedAdKey(std::string_view adReason) {
    return fmt::format("{}:{}", RV, adReason);
}

} // namespace Pellory::AnalyticKeys
