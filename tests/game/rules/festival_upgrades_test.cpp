/*
 * Generates the festival's upgrade items from short JSON parameters and checks their titles,
 * prices, values and order. The constructor lays down the title files, Generate fills data through
 * the real database and level services, and Each reads one property from all items in list order.
 * The expected lists therefore check the sorting by price together with the property itself.
 */
#include <gmock/gmock.h>

#include "game/data/festival/festival_upgrade_data.h"
#include "game/data/upgrade/upgrade_data_items.h"
#include "tests/game/rules/rules_fixture.h"

namespace Pellory::RulesTesting {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

class FestivalUpgradesTest : public RulesFixture {
protected:
    FestivalUpgradesTest() {
        // AddCustomer has three titles but two localized ones, so the two lists wrap round at
        // different items. The empty entries give items without a title.
        setup.files = {{"titles.set.json", R"({
            "AddCustomer": {"_titles": ["a", "b", "c"], "_localizeTitles": ["A", "B"]},
            "MoreIncome_": {"_titles": ["a", "b", "c", "d", "e"], "_localizeTitles": ["A", "B", "C", "D", "E"]},
            "Faster_": {}, "MoreSpeed": {}, "TotalIncome": {}})"},
                       {"ResourceData.titles.json",
                        R"({"_assetObjects": ["AddCustomer", "MoreIncome_", "Faster_", "MoreSpeed", "TotalIncome"]})"}};
    }

    void Generate(std::string_view parameters) {
        data.GenerateUpgradeItems(Get<IVariableDatabase>(), Levels(), Get<IEconomyService>(), parameters);
    }

    // Copies the results, as a getter may return a reference. Inside the tests this name hides the
    // gmock matcher, which has to be written testing::Each.
    template <class Read>
    auto Each(Read read) const {
        std::vector<std::decay_t<std::invoke_result_t<Read, BaseUpgradeDataItem&>>> values;
        for (const auto& item : data.UpgradeDataItems()) {
            values.push_back(std::invoke(read, *item));
        }
        return values;
    }

    FestivalUpgradeData data;
};

TEST_F(FestivalUpgradesTest, TitlesCycleAndEqualPricesEndInTheExchangeSortsOrder) {
    Generate(R"({"_addCustomerMaxCount": 5, "_addCustomerFirstPrice": 1, "_addCustomerPriceMulti": 2})");
    // Prices double from 1 to 16, so sorting keeps the order of creation. The third item shows the
    // two lengths at work: title 2 of three is "c", while 2 modulo 2 goes back to "A".
    EXPECT_THAT(Each(&BaseUpgradeDataItem::Title), ElementsAre("a", "b", "c", "a", "b"));
    EXPECT_THAT(Each(&BaseUpgradeDataItem::LocalizeTitleKey), ElementsAre("A", "B", "A", "B", "A"));

    Generate(R"({"_addCustomerMaxCount": 2, "_addCustomerFirstPrice": 1, "_addCustomerPriceMulti": 1,
                 "_allProfitMaxCount": 1, "_allProfitFirstPrice": 3})");
    // Both customer items cost 1 and come out swapped, "b" before "a". A stable sort would keep
    // "a" first and fail here. The item at 3 follows with its empty title.
    EXPECT_THAT(Each(&BaseUpgradeDataItem::Title), ElementsAre("b", "a", ""));

    const Log::Capture quiet;
    Generate("not JSON");
    // Parameters that cannot be read leave the three items of the previous call in place.
    EXPECT_EQ(data.UpgradeDataItems().size(), 3);
}

TEST_F(FestivalUpgradesTest, GemPricesDoubleAcrossBothPremiumRuns) {
    Generate(R"({"_workerSpeedMaxCount": 3, "_workerSpeedFirstPrice": 1, "_workerSpeedPriceMulti": 2,
                 "_allProfitMaxCount": 2, "_allProfitFirstPrice": 50, "_allProfitPriceMulti": 2})");
    // The run starts at 4 and doubles on from the three worker items into the two profit items,
    // without starting again at 4.
    EXPECT_THAT(Each(&BaseUpgradeDataItem::GemPrice), ElementsAre(4, 8, 16, 32, 64));
    EXPECT_THAT(Each(&BaseUpgradeDataItem::BuyWithWatchAd), testing::Each(true));
    EXPECT_THAT(Each(&BaseUpgradeDataItem::BuyWithGem), testing::Each(false));
}

TEST_F(FestivalUpgradesTest, AFoodsIncomeItemsGrowDearerFaster) {
    Generate(R"({"_foodTypes": ["Milk"], "_upgradeFoodIncomeMaxCount": 3, "_upgradeFoodIncomePricesMulti": 2,
                 "_upgradeFoodIncomeFirstPrices": [100], "_upgradeFoodIncomeValue": [2, 3, 4],
                 "_upgradeFoodSpeedMaxCount": 1, "_upgradeFoodSpeedFirstPrice": [900], "_upgradeFoodSpeedValue": 0.25})");
    EXPECT_THAT(Each([](BaseUpgradeDataItem& item) { return ValueOf(item.Price()); }),
                ElementsAre(100, DoubleNear(220, 0.01), DoubleNear(532.4, 0.01), 900));
    EXPECT_THAT(Each(&BaseUpgradeDataItem::Value), ElementsAre(2, 3, 4, 0.25f));
    // The speed item is the dearest at 900 and so comes last. Its value 0.25 is described as a
    // percentage.
    EXPECT_THAT(data.UpgradeDataItems().back()->Description(), testing::HasSubstr("25"));
}

// Each item has a title of its own, and the foods of a category take theirs in turn from one list.
TEST_F(FestivalUpgradesTest, EveryItemOfEveryFoodHasATitleOfItsOwn) {
    Generate(R"({"_foodTypes": ["Milk", "Egg"], "_upgradeFoodIncomeMaxCount": 2, "_upgradeFoodIncomePricesMulti": 10,
                 "_upgradeFoodIncomeFirstPrices": [1, 2], "_upgradeFoodIncomeValue": [2]})");
    // Milk takes the first two titles and Egg the next two, before sorting. By price the foods
    // then alternate: Milk 1, Egg 2, Milk 11, Egg 22, which gives a, c, b, d.
    EXPECT_THAT(Each(&BaseUpgradeDataItem::LocalizeTitleKey), ElementsAre("A", "C", "B", "D"));
    EXPECT_THAT(Each(&BaseUpgradeDataItem::Title), ElementsAre("a", "c", "b", "d"));
}

} // namespace
} // namespace Pellory::RulesTesting
