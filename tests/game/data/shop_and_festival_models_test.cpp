/*
 * Fixes the saved form of the shop, offer, leaderboard, quest and festival models, then the
 * behaviour behind it. Texts go in through Read, come out through ToJson, and are compared after
 * parsing, so layout inside the raw strings does not matter but member order does. The later tests
 * cover counts that contradict their arrays, growth of the stored lists, and what remains after
 * ClearData.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "game/data/festival/festival_session_data.h"
#include "game/data/models/end_festival_data_model.h"
#include "game/data/models/festival_data_model.h"
#include "game/data/models/hero_of_day_data_model.h"
#include "game/data/models/leaderboard_data_model.h"
#include "game/data/models/off_sale_data_model.h"
#include "game/data/models/pack_offers_data_model.h"
#include "game/data/models/quest_data_model.h"
#include "game/data/models/shop_data_model.h"
#include "tests/game/data/records.h"

namespace Pellory {
namespace {

TEST(ShopAndFestivalModels, KeepTheirMemberNamesAndOrder) {
    // The second entry is a spare slot past _dataCount; it must be written back and not trimmed.
    ExpectRoundTrip<ShopDataModel>(
        R"({"_packsState":[{"_packName":"a","_state":2},{"_packName":"","_state":0}],"_dataCount":1})");
    ExpectRoundTrip<OffSaleDataModel>(R"({"_currentSalePackName":"a"})");
    ExpectRoundTrip<PackOffersDataModel>(R"({"_givenOffersInLevel":["a"],"_givenOffers":["b"],"_boughtOffers":["c"],
        "_expiredOffers":["d"],"_timeEndedPermanentOffers":["e"]})");
    ExpectRoundTrip<HeroOfDayDataModel>(
        R"({"_heroOfDayCardsData":[{"_heroName":"a","_cardCount":4,"_isPurchased":true}],
        "_refreshPrice":50,"_iconUnlocked":true,"_heroOfDayRefreshCount":1,"_heroOfDayUpRowBuyCount":2,
        "_heroOfDayDownRowBuyCount":3,"_heroOfDaySlotTapCount":[4],"_heroSetPackageBuyCount":5})");
    ExpectRoundTrip<LeaderboardDataModel>(R"({"_id":"a","_claimHero":true,"_claimGem":true,"_sc":{"data":83}})");
    ExpectRoundTrip<FestivalDataModel>(R"({"_id":"a","_name":"b","_dataVersion":1.5,"_startDate":5242508834427387904,
        "_endDate":2,"_resultDate":3,"_headBundleName":"c","_bodyBundleName":"d","_gemPrize":"e","_leaderboardId":"f",
        "_rewardData":{"rankRanges":[{"min":1,"max":2}],"rankRewards":[9]},"_state":2,"_heroName":"g","_heroEffect":"h"})");
    ExpectRoundTrip<EndFestivalDataModel>(R"({"_id":"a","_name":"b","_resultDate":3,"_gemPrize":"c","_rewardCount":1,
        "_headBundleName":"d","_rewardData":null,"_leaderboardId":"e","_bodyBundleName":"f","_heroName":"g",
        "_heroEffect":"h"})");
    ExpectRoundTrip<FestivalSessionData>(R"({"dataVersion":1.5,"minVersion":"a","id":"b","name":"c","startDate":1,
        "endDate":2,"resultDate":3,"headBundleName":"d","bodyBundleName":"e","gemPrize":"f","leaderboardId":"g",
        "rewardData":null,"heroName":"h","heroEffect":"i"})");
    ExpectRoundTrip<QuestDataModel>(R"({"_questDatas":[{"_index":4,"_questDataProgressItem":{"_itemCounter":2,
        "_currencyCounter":)" + ToJson(CoinCurrency()) +
                                    R"(},"_isQuestComplete":true,"_isRewardClaimed":true},null],
        "_dataCount":1,"_festivalId":"a"})");
}

TEST(ShopAndFestivalModels, NeverTrustACountFromAFile) {
    // The shop tolerates a count of 99 over one entry: "a" is still found and the unknown "b" gets
    // the Normal state.
    auto shop = Read<ShopDataModel>(R"({"_packsState":[{"_packName":"a","_state":1}],"_dataCount":99})");
    EXPECT_EQ(shop.GetShopPackState("a"), EShopPackState::Off);
    EXPECT_EQ(shop.GetShopPackState("b"), EShopPackState::Normal);

    // Quests are stricter and become invalid when the array is missing, the count is negative or
    // too large, or a null lies within the count. A null behind the count is an unused slot, as in
    // the round trip above.
    for (const char* text : {"{}", R"({"_questDatas":[{}],"_dataCount":2})", R"({"_questDatas":[{}],"_dataCount":-1})",
                             R"({"_questDatas":[null],"_dataCount":1})"}) {
        EXPECT_TRUE(Read<QuestDataModel>(text).IsInvalid()) << text;
    }
    EXPECT_TRUE(Read<HeroOfDayDataModel>(R"({"_heroOfDayCardsData":[{}]})").IsInvalid());
}

TEST(ShopDataModel, GrowsByFiveAndReplacesKnownPacks) {
    ShopDataModel model;
    model.Initialization();
    // Seven calls name six packs, because the second "a" updates its entry. The sixth pack
    // outgrows five slots, so ten are saved with a count of 6.
    for (const char* pack : {"a", "b", "c", "d", "e", "f", "a"}) {
        model.ChangePackState(pack, EShopPackState::Off);
    }
    model.ChangePackState("f", EShopPackState::Increased);

    const Json saved = Json::parse(ToJson(model));
    EXPECT_EQ(saved["_packsState"].size(), 10);
    EXPECT_EQ(saved["_dataCount"], 6);
    EXPECT_EQ(model.GetShopPackState("f"), EShopPackState::Increased);
    EXPECT_TRUE(model.IsChanged());
}

TEST(PackOffersDataModel, ListsAnOfferAsOftenAsItWasGiven) {
    auto model = Read<PackOffersDataModel>("{}");
    model.AddGivenPackOffer("Mega");
    model.AddGivenPackOffer("Mega");
    // Removal takes away one of the two entries, so the offer still counts as given.
    model.RemoveGivenOffer("Mega");
    EXPECT_TRUE(model.IsOfferGiven("Mega"));

    model.AddToPermanentOfferTimeEnded("Starter");
    model.SetAsSaved();
    // Unlike given offers, this list holds a name once; the repeat must not mark the model as
    // changed.
    model.AddToPermanentOfferTimeEnded("Starter");
    EXPECT_FALSE(model.IsChanged());
}

TEST(QuestDataModel, KeepsARecordInPlaceWhileOthersAreAdded) {
    QuestDataModel model;
    model.Initialization();
    model.SetFestivalId("harvest");
    // The reference is used again after 29 more records were created, so growth may not move
    // existing records. Storing them by value in a vector would leave it dangling.
    QuestData& first = model.GetQuestData(0);
    for (int index = 1; index < 30; ++index) {
        // Asking for a missing index creates its record, which is why the result can be dropped
        // here.
        model.GetQuestData(index);
    }
    first.SetIsQuestComplete(true);
    EXPECT_TRUE(model.IsAnyQuestRewardReady());
    // Indexes 0 to 29 exist, so claiming 30 fails. Claiming 0 works because it is complete, and
    // afterwards no reward is ready.
    EXPECT_FALSE(model.ClaimReward(30));
    EXPECT_TRUE(model.ClaimReward(0));
    EXPECT_FALSE(model.IsAnyQuestRewardReady());

    // Quest progress is dropped but the festival id stays, so the cleared model still belongs to
    // the same festival. Don't use the reference taken above beyond this point.
    model.ClearData();
    EXPECT_FALSE(model.IsRewardClaimed(0));
    EXPECT_EQ(model.FestivalId(), "harvest");
}

TEST(FestivalDataModel, ClearedItNeverStartsButKeepsItsResultDate) {
    auto model = Read<FestivalDataModel>(R"({"_id":"a","_resultDate":3,"_state":2})");
    model.ClearData();
    // The start now lies far behind the end, which is 0, so no moment falls between them. The
    // result date of 3 is kept, while the saved state 2 goes back to None.
    EXPECT_EQ(model.StartDate().Pack(), 3155378975999999999);
    EXPECT_EQ(model.EndDate().Pack(), 0);
    EXPECT_EQ(model.ResultDate().Pack(), 3);
    EXPECT_EQ(model.LastFestivalState(), EFestivalState::None);
}

} // namespace
} // namespace Pellory
