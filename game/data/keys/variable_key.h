/*
 * Declares fixed names by which code finds values and data objects, together with a few short
 * texts that are used as they are. There is no ALL array here, so a new constant does not join any
 * list by being declared.
 */
#pragma once

#include <string_view>

/// Names of values and data objects in the variable database, and a few other fixed names.
namespace Pellory::VariableKey {

inline constexpr std::string_view FREE_CHEST_TIME_KEY = "FreeChestTime";
// This and the next constant are text, not numbers: "2" has to be parsed before it can be used in
// arithmetic.
inline constexpr std::string_view X2_POWER_UP_INCOME_MULTI = "2";
inline constexpr std::string_view INVESTOR_INCOME_MULTI = "5";
inline constexpr std::string_view PRIVACY_POLICY_KEY = "PrivacyPolicyLink";
inline constexpr std::string_view UPGRADE_BUTTON_COLOR_COLLECTION_KEY = "UpgradeButtonColorCollection";
inline constexpr std::string_view CLAIM_HERO_BUTTON_COLOR_COLLECTION_KEY = "ClaimHeroButtonColorCollection";
inline constexpr std::string_view QUESTS_COLLECTION = "QuestsCollection";
inline constexpr std::string_view FESTIVAL_UPGRADE_TITLES_DATA_ADD_CUSTOMER = "AddCustomer";
inline constexpr std::string_view FESTIVAL_UPGRADE_TITLES_DATA_ADD_WORKER = "AddWorker";
inline constexpr std::string_view FESTIVAL_UPGRADE_TITLES_DATA_MORE_SPEED = "MoreSpeed";
inline constexpr std::string_view FESTIVAL_UPGRADE_TITLES_DATA_TOTAL_INCOME = "TotalIncome";
// The underscore at the end of this text and the next belongs to the name, so "MoreIncome" without
// it does not match. The four festival titles above have none.
inline constexpr std::string_view FESTIVAL_UPGRADE_TITLES_DATA_MORE_INCOME = "MoreIncome_";
inline constexpr std::string_view FESTIVAL_UPGRADE_TITLES_DATA_FASTER = "Faster_";
inline constexpr std::string_view PACK_OFFERS_COLLECTION = "PackOffersData";
inline constexpr std::string_view SHOP_ITEMS_DATA = "ShopItemGroupData";
inline constexpr std::string_view GOOGLE_VENDOR_CONFIG_NAME = "GoogleVendorConfig";
// Holds the name to look up, not the value found under it. "Key" is part of the text here and in
// LastSceneKey, while RareCoinCostKey and the constants below it drop it.
inline constexpr std::string_view AttributionDevKey = "AttributionDevKey";
inline constexpr std::string_view LastSceneKey = "LastSceneKey";
inline constexpr std::string_view RareCoinCostKey = "RareCoinCost";
inline constexpr std::string_view EpicCoinCostKey = "EpicCoinCost";
inline constexpr std::string_view ClientStartKey = "ClientStart";
inline constexpr std::string_view RewardServiceConfigKey = "RewardConfig";

} // namespace Pellory::VariableKey
