/*
 * Checks what the shop sells against the store products, hero cards, prices and restaurants that
 * it depends on. CheckShop looks at the products as a whole, then at the named packs and hero
 * teams by way of CheckProduct, and last at the card prices and the levels at which offers appear.
 */
#include "game/data/config/level_data_collection.h"
#include "game/data/keys/variable_key.h"
#include "tools/content_check/inspection.h"

namespace Pellory {
namespace {

/// An offer comes with a restaurant's second star.
constexpr std::size_t STARS_FOR_AN_OFFER = 2;

// Holds views, so a rule must not outlive the texts it was made from; the rules here are made in
// the call that uses them.
struct ProductRule {
    std::string_view name;
    /// The store id it cannot be bought without.
    std::string_view idKey;
    /// How each of its lines must begin.
    std::vector<std::string_view> lines;
};

void CheckProduct(Inspection& inspection, const ProductRule& rule) {
    const JsonView vendor = inspection.Document(VariableKey::GOOGLE_VENDOR_CONFIG_NAME);
    const JsonView product = FindRow(vendor["_products"].Items(), "_name", rule.name);
    // Without the row there is nothing left to test, so one report is enough.
    if (!product) {
        inspection.Expect(false, vendor, fmt::format("no product {}", rule.name));
        return;
    }
    inspection.Expect(!Text(product, rule.idKey).empty(), product, fmt::format("needs {}", rule.idKey));
    for (const std::string_view start : rule.lines) {
        // Each start needs a line of its own kind: a "Hero_" line does not stand in for "Gem".
        const auto matches = [start](const JsonView& line) { return Text(line, "_currnecyId").starts_with(start); };
        inspection.Expect(std::ranges::any_of(product["_itemsData"].Items(), matches), product,
                          fmt::format("needs a {} line", start));
    }
}

/// Bought with money, a pack must give something even while nothing earns, when its hours of income are worth nothing:
/// the store takes the money before the pack is granted.
void CheckStoreProductsPay(Inspection& inspection) {
    const JsonView vendor = inspection.Document(VariableKey::GOOGLE_VENDOR_CONFIG_NAME);
    for (const JsonView& product : vendor["_products"].Items()) {
        const auto lines = product["_itemsData"].Items();
        const auto pays = [](const JsonView& line) {
            // Lines of 12 "Coin" and 0 "Gem" pay nothing by this measure; one "Gem" line with a
            // quantity of 1 is enough.
            return !Text(line, "_currnecyId").starts_with("Coin") && line.Get<int>("_quantity") > 0;
        };
        inspection.Expect(std::ranges::any_of(lines, pays), product, "pays nothing while nothing earns");
    }
}

} // namespace

void CheckShop(Inspection& inspection) {
    CheckStoreProductsPay(inspection);
    CheckProduct(inspection, {"packOffer_Starter", "_increasedProductId", {"Hero_", "Gem"}});
    CheckProduct(inspection, {"packOffer_Premium", "_increasedProductId", {"Hero_", "Gem", "Chest_"}});
    CheckProduct(inspection, {"packOffer_Mega", "_offProductId", {"Hero_", "Gem"}});
    // The "Coin" line asked for here cannot satisfy CheckStoreProductsPay, so this pack needs
    // another line besides.
    CheckProduct(inspection, {"packOffer_Super", "_productId", {"Coin"}});
    for (const JsonView& team : inspection.Rows("HeroPacksCollection", "_collection")) {
        CheckProduct(inspection, {Text(team, "_packName"), "_offProductId", {"Hero_"}});
        for (const JsonView& hero : team["_heroesChestCardData"].Items()) {
            inspection.Expect(
                HasRow(inspection.Rows("CardCollection", "_heroCardData"), "_name", hero.As<std::string>()), hero,
                "no such hero");
        }
    }

    for (const JsonView& card : inspection.Rows(VariableKey::RewardServiceConfigKey, "_rewardHeroItems")) {
        const JsonView price =
            FindRow(inspection.Rows("RemoteConfig", "_remoteConfigItem"), "_key", Text(card, "_gemPriceRemoteKey"));
        // Cards bought otherwise than with "Gem" need no price.
        inspection.Expect(Text(card, "_cardPurchaseType") != "Gem" || price, card,
                          "needs a remote price key with a default");
    }

    const std::vector<JsonView> levels = inspection.Rows(LevelDataCollection::COLLECTION_NAME, "_levelBaseData");
    for (const JsonView& offer : inspection.Rows(VariableKey::PACK_OFFERS_COLLECTION, "_packOffers")) {
        // Level numbers count from 1. A 0 becomes -1, which as an unsigned number is beyond the
        // levels, so it fails the size test before levels[index] is read.
        const auto index = static_cast<std::size_t>(offer.Get<int>("_levelNumber") - 1);
        inspection.Expect(
            index < levels.size() &&
                ConfigurationOf(inspection, Text(levels[index], "_sceneName"))["_starData"].Items().size() >=
                    STARS_FOR_AN_OFFER,
            offer, "needs a restaurant with two stars");
    }
}

} // namespace Pellory
