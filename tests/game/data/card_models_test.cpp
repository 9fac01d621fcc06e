/*
 * Drives the chest, hero, decoration and tutorial models through their public calls, saves them,
 * and checks both the JSON and the model read back from it. These models keep arrays with spare
 * room beside a separate counter, so the tests look at array length and counter apart. The last
 * test loads counters that disagree with their arrays.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "game/data/models/chest_data_model.h"
#include "game/data/models/decoration_data_model.h"
#include "game/data/models/hero_data_model.h"
#include "game/data/models/tutorial_data_model.h"
#include "tests/game/data/records.h"

namespace Pellory {
namespace {

using testing::ElementsAre;

// Returns the names in the order the object holds them. The expected lists are not alphabetical,
// so Json has to keep the written order for these checks to work.
std::vector<std::string> MemberNames(const Json& object) {
    std::vector<std::string> names;
    for (const auto& member : object.items()) {
        names.push_back(member.key());
    }
    return names;
}

// Begin and end come from two separate calls, so the accessor must expose the model's own storage;
// a fresh container per call would give iterators that don't belong together.
std::vector<std::string> Running(const TutorialDataModel& model) {
    return {model.CurrnetTutorialsKey().begin(), model.CurrnetTutorialsKey().end()};
}

TEST(ChestDataModel, SavesItsQueueNewestFirstAndGivesTheOldest) {
    auto model = Fresh<ChestDataModel>();
    for (const EChestType chest : {EChestType::Common, EChestType::Magic, EChestType::Wonder}) {
        model.AddChest(chest);
    }
    const Json saved = Json::parse(ToJson(model));
    EXPECT_THAT(MemberNames(saved),
                ElementsAre("_freeChestOpenDate", "_chestProgress", "_chestStep", "_chestType", "_chests"));
    // Each chest goes in at the front: adding 2, 3, 4 saves [4,3,2]. The oldest therefore sits at
    // the end, where GetLastChetType reads and UseChest removes.
    EXPECT_EQ(saved["_chests"].dump(), "[4,3,2]");

    auto loaded = Read<ChestDataModel>(saved.dump());
    EXPECT_EQ(loaded.GetLastChetType(), EChestType::Common);
    loaded.UseChest();
    EXPECT_EQ(loaded.GetLastChetType(), EChestType::Magic);
    EXPECT_TRUE(loaded.IsChanged());
}

TEST(HeroDataModel, RoundTripsWithItsSpareSlots) {
    auto model = Fresh<HeroDataModel>();
    for (int i = 0; i < 11; ++i) {
        EXPECT_TRUE(model.AddHeroCard("Hero" + std::to_string(i), 2));
    }
    // A known hero returns false, yet its cards are still added: 2 + 3 = 5. The level-up costing 6
    // then changes nothing, while the one costing 4 leaves 1 card at level 2.
    EXPECT_FALSE(model.AddHeroCard("Hero10", 3));
    model.LevelUpCart("Hero10", 6);
    model.LevelUpCart("Hero10", 4);
    model.SetSelectedHero("Hero3", 2);
    // Selection slots run from 0 to 2, so slot 3 is ignored and Hero4 appears nowhere in the
    // loaded selection.
    model.SetSelectedHero("Hero4", 3);

    const Json saved = Json::parse(ToJson(model));
    EXPECT_THAT(MemberNames(saved), ElementsAre("_currentSelectedHero", "_currentSelectedHero2",
                                                "_currentSelectedHero3", "_heroData", "_cartCount", "_unlockedSlots"));
    // Eleven heroes sit in fifteen saved entries. The four spare ones are written too, and
    // HeroCount must come from the counter to stay at 11.
    EXPECT_EQ(saved["_heroData"].size(), 15u);
    EXPECT_EQ(saved["_heroData"][10].dump(), R"({"_powerUpName":"Hero10","_cartCount":1,"_level":2})");

    const auto loaded = Read<HeroDataModel>(saved.dump());
    EXPECT_EQ(loaded.HeroCount(), 11);
    EXPECT_THAT(loaded.SelectedHeroes(), ElementsAre("", "", "Hero3"));
    EXPECT_EQ(loaded.GetActiveHeroInSlot(-1), "");
}

TEST(DecorationDataModel, RoundTripsAndIsInvalidWithoutItsArray) {
    auto model = Fresh<DecorationDataModel>();
    model.AddDecoration("Fern", 3, EDecorationType::Plantery);
    model.SetPowerUpActivation("Fern", true);

    const Json saved = Json::parse(ToJson(model));
    EXPECT_THAT(MemberNames(saved), ElementsAre("_decorationData", "_dataCount"));
    EXPECT_EQ(saved["_decorationData"][0].dump(),
              R"({"_powerUpName":"Fern","_cartCount":3,"_level":1,)"
              R"("_isPowerUpActive":true,"_decorationType":2,"_isNotifSeen":false})");
    EXPECT_EQ(Read<DecorationDataModel>(saved.dump()).GetActiveDecorationByType(EDecorationType::Plantery), "Fern");
    // A count without its array marks the model invalid instead of loading as an empty collection.
    EXPECT_TRUE(Read<DecorationDataModel>(R"({"_dataCount": 4})").IsInvalid());
}

TEST(TutorialDataModel, GrowsByNineAndFillsHolesWithTheLastKey) {
    auto model = Fresh<TutorialDataModel>();
    for (int i = 0; i < 21; ++i) {
        model.AddDoneTutorial("done");
    }
    for (const char* key : {"k1", "k2", "k3"}) {
        model.AddCurrentTutorial(key);
    }
    // The last key fills the hole instead of the rest shifting down: k1, k2, k3 becomes k3, k2.
    model.RemoveCurrentTutorial("k1");
    model.SetAsSaved();
    model.RemoveCurrentTutorial("absent");
    EXPECT_FALSE(model.IsChanged());

    const Json saved = Json::parse(ToJson(model));
    EXPECT_THAT(MemberNames(saved),
                ElementsAre("_doneTutorials", "_doneCounter", "_currnetTutorials", "_currentCounter"));
    // The same key takes a new slot on each call. The twenty-first no longer fits into 20 slots,
    // and growing by nine gives 29.
    EXPECT_EQ(saved["_doneTutorials"].size(), 29u);
    EXPECT_THAT(Running(Read<TutorialDataModel>(saved.dump())), ElementsAre("k3", "k2"));
    EXPECT_TRUE(Read<TutorialDataModel>(R"({"_doneTutorials": ["a"], "_doneCounter": 1})").IsInvalid());
}

TEST(CardModels, CountersFromASaveNeverReachPastTheirArrays) {
    auto heroes =
        Read<HeroDataModel>(R"({"_heroData": [{"_powerUpName": "A"}], "_cartCount": 50, "_unlockedSlots": 9})");
    // The count of 50 is cut to the one stored hero, so "B" is added right behind "A".
    EXPECT_EQ(heroes.HeroCount(), 1);
    EXPECT_EQ(heroes.UnlockedSlots(), 2);
    EXPECT_TRUE(heroes.AddHeroCard("B", 1));

    const auto tutorial = Read<TutorialDataModel>(
        R"({"_doneTutorials": ["a"], "_doneCounter": -3, "_currnetTutorials": ["b"], "_currentCounter": 7})");
    EXPECT_EQ(tutorial.DoneCounter(), 0);
    EXPECT_THAT(Running(tutorial), ElementsAre("b"));
}

} // namespace

} // namespace Pellory
