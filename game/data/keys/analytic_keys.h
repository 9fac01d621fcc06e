/*
 * Supplies the fixed words of analytics reports and the functions that join them into keys.
 * Callers either use a constant directly or pass it to a Create function, which puts the
 * restaurant number in front. CreateKey and CreateKeyHud are given the level, while the shop
 * functions take the active one from the service passed to Initialize, so Initialize has to run
 * first for their number to follow the player. The texts are case-sensitive, and several differ
 * from one another only in case.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/data/common/e_purchase_type.h"

namespace Pellory {
// Declared only, since Initialize takes it by reference; users of the constants need not include
// the service.
class ILevelService;
}

/// Names of analytics events and their parameters. Reports are filed under these texts, so misspellings stay.
namespace Pellory::AnalyticKeys {

inline constexpr std::string_view AD_BANNER = "banner";
inline constexpr std::string_view AD_REWARDED = "rewarded";
inline constexpr std::string_view AD_INTERSTITIAL = "interstitial";
inline constexpr std::string_view CHEST_KEY = "Chest";
inline constexpr std::string_view SPLASH_START = "Splash_Start";
inline constexpr std::string_view SPLASH_END = "Splash_End";
inline constexpr std::string_view POPUP_UNLOCK = "popup_unlock";
// Capitalised, unlike Festival::START, which is "start".
inline constexpr std::string_view LEVEL_START = "Start";
inline constexpr std::string_view LVL_QUEST_DONE = "Lvl_Quest_Done";
inline constexpr std::string_view UPGRADE_MENU_UPGRADE = "UpgradeMenu_Upgrade";
inline constexpr std::string_view UPGRADE_MENU_REWARDED = "UpgradeMenu_Rewarded";
inline constexpr std::string_view UPGRADE_MENU_NO_COIN = "UpgradeMenu_NoCoin";
// The misspelling is in both the constant and its text; only the constant can be renamed without
// splitting the reports.
inline constexpr std::string_view CUSTUMER_ADDED = "Custumer_Added";
inline constexpr std::string_view BOOSTER_NAME = "BoosterName";
inline constexpr std::string_view OFFER_SHOW = "Offer_Show";
inline constexpr std::string_view OFFER_TAP = "Offer_Tap";
inline constexpr std::string_view OFFER_CLOSE = "Offer_Close";
inline constexpr std::string_view BOOST5_UNLOCK = "Boost5_Unlock";
inline constexpr std::string_view RENOVATE_PARAM = "Renovate";
inline constexpr std::string_view RENOV_START = "Renov_Start";
inline constexpr std::string_view RENOV_CLOSE = "Renov_Close";
inline constexpr std::string_view MAP_START = "Map_Start";
inline constexpr std::string_view MAP_CLOSE = "Map_Close";
inline constexpr std::string_view RENOV_COMPLETE_TAP = "Renov_Complete_Tap";
inline constexpr std::string_view RENOV_COMPLETE_NOT_MET = "Renov_Complete_NotMet";
// Short words such as this one say little alone; CreateKey can add the product: "Unlock" for
// "Pizza" at level 0 gives "Lvl1_Pizza_Unlock".
inline constexpr std::string_view PRODUCT_UNLOCK = "Unlock";
inline constexpr std::string_view PRODUCT_UPGRADE = "Upgrade";
inline constexpr std::string_view PRODUCT_UPGRADE_FOOD_MAKER = "UpgradeFoodMaker";
inline constexpr std::string_view PRODUCT_UPGRADE_NO_COIN = "Upgrade_NoCoin";
inline constexpr std::string_view PRODUCT_STAR_UP = "StarUp";
inline constexpr std::string_view PRODUCT_BOX_UNLOCK = "BoxUnlock";
inline constexpr std::string_view COIN_TAP = "Coin_Tap";
inline constexpr std::string_view GEM_TAP = "Gem_Tap";
inline constexpr std::string_view SETTING_TAP = "Setting_Tap";
inline constexpr std::string_view CARDS_TAP = "Cards_Tap";
inline constexpr std::string_view STATS_TAP = "Stats_Tap";
inline constexpr std::string_view SHOP_TAP = "Shop_Tap";
inline constexpr std::string_view SHOP_START = "Shop_Start";
inline constexpr std::string_view SHOP_CLOSE = "Shop_Close";
inline constexpr std::string_view OFFER_PACK_CLOSE = "Offer_Pack_Close";
// This and the next two are the middle part of shop keys. CreateShopKey chooses between cash and
// not cash by purchase type, and CreateShopKeyForNoAd uses the third.
inline constexpr std::string_view SHOP_CASH = "Shop_Cash";
inline constexpr std::string_view SHOP_NOT_CASH = "Shop_Not_Cash";
inline constexpr std::string_view SHOP_NO_AD = "Shop_NoAd";
// "Tap" and "Buy" are separate texts from TAP_STEP and BUY_STEP, which are lower case.
inline constexpr std::string_view TAP = "Tap";
inline constexpr std::string_view BUY = "Buy";
inline constexpr std::string_view FAILED_BUY = "FailedBuy";
inline constexpr std::string_view RV_REASON_PARAM = "rv_reason";
inline constexpr std::string_view RV_FINISH = "RV_Finish";
// The prefix that CreateRewardedAdKey puts before the ad's reason.
inline constexpr std::string_view RV = "RV";
// Lower case throughout, unlike "RV_Finish", so the two cannot be matched by one case-sensitive
// suffix.
inline constexpr std::string_view IT_FINISH = "it_finish";
inline constexpr std::string_view LVL_COMPLETE_AD_TAP = "Lvl_CompleteAd_Tap";
inline constexpr std::string_view LVL_COMPLETE_AD_FAIL_TAP = "Lvl_CompleteAdFail_Tap";
// The underscore stands before "Ad" here but after it in "Lvl_CompleteAd_Tap", so a search for the
// prefix "Lvl_CompleteAd" misses this one.
inline constexpr std::string_view LVL_COMPLETE_AD_DONE = "Lvl_Complete_AdDone";
inline constexpr std::string_view LVL_COMPLETE_NO_AD_TAP = "Lvl_CompleteNoAd_Tap";
inline constexpr std::string_view LVL_LOADING_START = "Lvl_Loading_Start";
inline constexpr std::string_view LVL_LOADING_END = "Lvl_Loading_End";
// Differs from Festival::BOOSTX2, whose text is "BoostX2".
inline constexpr std::string_view BOOST2_X_PARAM = "Boost2x";
inline constexpr std::string_view IDLE_INCOME_PARAM = "IdleIncome";
// The four investor texts do not share a case: coin, gem and income are lower case after the
// underscore, Speed is not. Build none of them from a pattern.
inline constexpr std::string_view INVESTOR_COIN_PARAM = "Investor_coin";
inline constexpr std::string_view INVESTOR_GEM_PARAM = "Investor_gem";
inline constexpr std::string_view INVESTOR_SPEED_PARAM = "Investor_Speed";
inline constexpr std::string_view INVESTOR_INCOME_PARAM = "Investor_income";
inline constexpr std::string_view MANGER_SKIP_PARAM = "MangerSkip";
inline constexpr std::string_view UPGRADE_LIST_PARAM = "UpgradeList";
inline constexpr std::string_view FREE_CHEST_PARAM = "FreeChest";
inline constexpr std::string_view NEW_HERO_SLOT = "NewHeroSlot";
// The text does not resemble the constant's name, so search reports for "Tut2".
inline constexpr std::string_view NEW_TUTORIAL_NAME = "Tut2";
// From here to ACTIVE_STEP the texts are lower case; UPGRADE_STEP is "upgrade", while
// PRODUCT_UPGRADE is "Upgrade".
inline constexpr std::string_view SHOW_STEP = "show";
inline constexpr std::string_view TAP_STEP = "tap";
inline constexpr std::string_view BUY_STEP = "buy";
inline constexpr std::string_view BOX_STEP = "box";
inline constexpr std::string_view UPGRADE_STEP = "upgrade";
inline constexpr std::string_view CLOSE_STEP = "close";
inline constexpr std::string_view COMPLETE_STEP = "complete";
inline constexpr std::string_view ACTIVE_STEP = "active";
inline constexpr std::string_view CHEAT_USED = "CheatUsed";
inline constexpr std::string_view HERO_HUD_ICON = "HeroHudIcon";
inline constexpr std::string_view STATE = "State";
inline constexpr std::string_view POSITION = "Position";
inline constexpr std::string_view HERO_UNLOCK = "HeroUnlock";
inline constexpr std::string_view GEM = "Gem";
inline constexpr std::string_view COST = "Cost";
inline constexpr std::string_view AD = "Ad";
inline constexpr std::string_view NEW_HERO_ACTIVATE = "NewHeroActivate";
inline constexpr std::string_view UNLOCK_HERO_SLOT_BY_AD = "UnlockHeroSlotByAd";
// Has an underscore that the other HeroOfDay texts lack.
inline constexpr std::string_view HERO_OF_DAY_AD = "HeroOfDay_Ad";
inline constexpr std::string_view HERO_OF_DAY_ICON = "HeroOfDayIcon";
inline constexpr std::string_view HERO_OF_DAY_REFRESH = "HeroOfDayRefresh";
inline constexpr std::string_view HERO_OF_DAY_UP_ROW_BUY = "HeroOfDayUpRowBuy";
inline constexpr std::string_view HERO_OF_DAY_DOWN_ROW_BUY = "HeroOfDayDownRowBuy";
// S1 to S6 are numbered from 1, so an index that starts at 0 needs one added before it is matched
// to these.
inline constexpr std::string_view HERO_OF_DAY_S1 = "HeroOfDayS1";
inline constexpr std::string_view HERO_OF_DAY_S2 = "HeroOfDayS2";
inline constexpr std::string_view HERO_OF_DAY_S3 = "HeroOfDayS3";
inline constexpr std::string_view HERO_OF_DAY_S4 = "HeroOfDayS4";
inline constexpr std::string_view HERO_OF_DAY_S5 = "HeroOfDayS5";
inline constexpr std::string_view HERO_OF_DAY_S6 = "HeroOfDayS6";
inline constexpr std::string_view HERO_SET_PACKAGE = "HeroSetPackage";
inline constexpr std::string_view COUNT = "Count";
inline constexpr std::string_view AD_DONE = "AdDone";
inline constexpr std::string_view NO_AD = "NoAd";
inline constexpr std::string_view AD_FAIL = "AdFail";
// Festival::DONE is "done", a different text.
inline constexpr std::string_view DONE = "Done";
inline constexpr std::string_view NO_GEM = "NoGem";
inline constexpr std::string_view NAME = "Name";
// The text differs from the constant in more than case: it reads "invenstor", with an extra n.
inline constexpr std::string_view INVESTORE = "invenstor";

namespace Festival {

// Inside this namespace, an unqualified START, DONE or NO_GEM means the festival's own constant
// and hides any outer one of that name. Code that reports on both needs to qualify them.
inline constexpr std::string_view FESTIVAL_STATE = "FestivalState";
inline constexpr std::string_view ANNOUNCE = "announce";
inline constexpr std::string_view START = "start";
inline constexpr std::string_view RESULT = "result";
inline constexpr std::string_view SHOW_ICON = "showicon";
inline constexpr std::string_view TAP_ICON = "tapicon";
inline constexpr std::string_view CLOSE_MENU = "closemenu";
inline constexpr std::string_view INFO_TAB = "infotab";
inline constexpr std::string_view ENTER = "enter";
inline constexpr std::string_view BACK = "back";
inline constexpr std::string_view CLAIM_GEMS = "claimgems";
inline constexpr std::string_view CLAIM_HERO = "claimhero";
inline constexpr std::string_view CLAIM_ALL = "claimall";
inline constexpr std::string_view LEADERBOARD_TAB = "leaderboardtab";
inline constexpr std::string_view END = "end";
inline constexpr std::string_view FESTIVAL_QUEST = "FestivalQuest";
inline constexpr std::string_view DONE = "done";
inline constexpr std::string_view CLAIMED = "claimed";
inline constexpr std::string_view FESTIVAL_LEADERBOARD_GEM = "FestivalLeaderboardGem";
inline constexpr std::string_view GEM_REWARD = "GemReward";
// All capitals, unlike "claimed" just above it.
inline constexpr std::string_view AWARDED = "AWARDED";
// The same text as the outer NO_GEM, so the value alone does not tell a festival report from an
// ordinary one.
inline constexpr std::string_view NO_GEM = "NoGem";
inline constexpr std::string_view FESTIVAL_HERO = "FestivalHero";
inline constexpr std::string_view HERO_QUEST = "HeroQuest";
inline constexpr std::string_view NO_HERO = "NoHero";
inline constexpr std::string_view FESTIVAL_TIME_SPENT = "FestivalTimeSpent";
inline constexpr std::string_view IN_FESTIVAL_AD_WATCH = "InFestivalAdWatch";
inline constexpr std::string_view COIN = "Coin";
inline constexpr std::string_view SPEED = "Speed";
inline constexpr std::string_view INCOMEX5 = "IncomeX5";
inline constexpr std::string_view BOOSTX2 = "BoostX2";
inline constexpr std::string_view UPGRADE_LIST_ADS = "UpgradeListAds";
inline constexpr std::string_view IN_FESTIVAL_PURCHASE = "InFestivalPurchase";

} // namespace Festival

/// Gives the shop keys their restaurant. Called at every start.
void Initialize(ILevelService& levelService);

/// Drops apostrophes and turns quotes, colons and spaces into underscores.
std::string CheckForForbiddenChars(std::string_view key);

// `levelNo` counts from 0; the keys count restaurants from 1, as the player does.
std::string CreateKey(std::string_view key, int levelNo);
// The product comes before the key in the result, although it comes second in the arguments. Both
// are string views, so swapping them compiles and files the report under another name.
std::string CreateKey(std::string_view key, std::string_view productName, int levelNo);
// "Coin_Tap" at level 0 gives "HUD_Lvl1_Coin_Tap".
std::string CreateKeyHud(std::string_view key, int levelNo);

// The item id is ignored, so all items share one key per event and restaurant: "Tap" in the second
// restaurant gives "Lvl2_Shop_NoAd_Tap".
std::string CreateShopKeyForNoAd(std::string_view shopItemId, std::string_view eventType);
// Item "pack" with "Buy" for money in the first restaurant gives "Lvl1_Shop_Cash_pack_Buy".
// Neither text is cleaned, so pass them without spaces, quotes or colons.
std::string CreateShopKey(std::string_view shopItemId, std::string_view eventType, EPurchaseType purchaseType);
// Carries no restaurant number, so it does not depend on Initialize.
std::string CreateRewardedAdKey(std::string_view adReason);

} // namespace Pellory::AnalyticKeys
