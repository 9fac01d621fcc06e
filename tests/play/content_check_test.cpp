/*
 * Runs the content check over the game's assets inside a test engine and looks at the list of
 * problems that it returns. One test adds no files and expects an empty list. The other lays a set
 * of faulty fragments over the assets, all in one engine, and expects a problem for each of them.
 */
#include "tools/content_check/content_check.h"

#include <gmock/gmock.h>

#include "app/game_types.h"
#include "tests/support/test_engine.h"

namespace Pellory {
namespace {

std::vector<std::string> Check(std::vector<std::pair<std::string, std::string>> changes = {}) {
    Testing::TestEngine engine({.files = std::move(changes)});
    // Must come before the check, which reads this same engine.
    RegisterGameBehaviours(engine->Behaviours());
    return CheckContent(*engine);
}

TEST(ContentCheck, FindsNothingWrongWithThePackagedAssets) {
    // Each problem becomes a failure of its own and the loop goes on, so one run shows them all.
    for (const std::string& problem : Check()) {
        ADD_FAILURE() << problem;
    }
}

TEST(ContentCheck, NamesTheFileAndKeyOfEachFault) {
    struct Fault {
        // Goes into the middle of the added file's name: "Food" becomes zz/Food.fault.json.
        const char* fragmentOf;
        const char* content;
        // Only a part of the expected problem, so the rest of its wording may change freely.
        const char* report;
    };
    const Fault faults[] = {
        {"Food", R"({"children": [{"name": "fork", "SpriteRenderer": {"sprite": "foods/fork"}}]})",
         "children[fork].SpriteRenderer.sprite: no sprite foods/fork"},
        {"Chef", R"({"parts": {"model": {"name": "gone"}}})", R"(has no part "model")"},
        {"LocalizationData_En", R"({"_termList": {"Lonely": "Only in English"}})",
         "no term Lonely in LocalizationData_Fr"},
        {"Restaurant01Upgrades", R"({"_collection": [{"type": "AddWaiter", "_value": 40, "_price": 1}]})",
         "Resturant_01.json: too few waiterPoints"},
        {"Restaurant02Configuration", R"({"_musicName": "Silence", "_starData": [{"_starLevel": 3}]})",
         "star levels must rise"},
        {"RemoteConfig", R"({"_remoteConfigItem": [{"_key": "CheatEnable", "_value": 1, "_min": 0, "_max": 1},
                                                   {"_key": "Unbounded", "_value": 1},
                                                   {"_key": "Refused", "_value": 0.5, "_min": 0, "_max": 1,
                                                    "_whole": true}]})",
         "given twice"},
        {"ChestDataCollection", R"({"_collection": [{"_cardItemData": [{"_candidates": [{"_cardType": "Coin"}]}]}]})",
         "nothing to deal"},
        {"RewardConfig", R"({"_rewardHeroItems": [{"_cardPurchaseType": "Gem"}]})", "needs a remote price key"},
        {"QuestsCollection", R"({"_collection": [{"type": "UnlockFestivalChunkQuest"}]})", "nothing can complete it"},
        {"GoogleVendorConfig",
         R"({"_products": [{"_name": "hours", "_productId": "hours", "_itemsData": [{"_currnecyId": "Coin",
                                                                                  "_quantity": 2}]}]})",
         "pays nothing while nothing earns"},
        {"HeroPacksCollection", R"({"_collection": [{"_packName": "heropack_lost", "_teamName": "Lost"}]})",
         "no term Team_heropack_lost in LocalizationData_En"},
    };
    std::vector<std::pair<std::string, std::string>> changes;
    for (const Fault& fault : faults) {
        changes.emplace_back(std::string("zz/") + fault.fragmentOf + ".fault.json", fault.content);
    }

    // One check covers all the fragments, so a new fault must not keep the others from being
    // reported.
    const std::vector<std::string> problems = Check(changes);
    for (const Fault& fault : faults) {
        // Passes when at least one problem holds the text; further problems do no harm here.
        EXPECT_THAT(problems, testing::Contains(testing::HasSubstr(fault.report)));
    }
    // The Restaurant02Configuration and RemoteConfig fragments carry more than one fault each, and
    // the table has room for one report, so the others are looked for here.
    EXPECT_THAT(problems, testing::Contains(testing::HasSubstr("_musicName: no sound Silence")));
    EXPECT_THAT(problems, testing::Contains(testing::HasSubstr("Unbounded needs the range")));
    // Refused has 0.5 in a range of 0 to 1, so only its _whole flag can rule the value out.
    EXPECT_THAT(problems, testing::Contains(testing::HasSubstr("the range of Refused refuses its own packaged value")));
}

} // namespace
} // namespace Pellory
