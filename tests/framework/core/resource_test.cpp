/*
 * Tests what the content, variable and sprite databases serve from a small set of asset files.
 * SetUp supplies the files and starts the framework: the ResourceData fragments list assets by
 * name, All.set.json holds their data, and the android entries describe bundles. LoadBundle turns
 * the callback of a bundle request into a result that a test can wait for.
 */
#include "engine/base/log.h"
#include "framework/core/resource/color_collection.h"
#include "framework/core/resource/data_collection.h"
#include "tests/support/framework_fixture.h"

namespace Orvane {
namespace {

struct Dish {
    void Fields(Archive& archive) { archive("price", price); }

    int price = 0;
};

class ResourceTest : public Testing::FrameworkFixture {
protected:
    void SetUp() override {
        setup.hasGameAssets = false;
        // "Menu" and "Waves" are listed in different fragments, so finding both shows that the
        // fragments are combined. Of the three bundles, "broken" holds unfinished JSON and
        // "remote" has no file at all.
        setup.files = {
            {"AudioConfig.json", "{}"},
            {"ResourceData.json", R"({"_assetObjects": ["Menu"], "_intVars": [{"_name": "Debt", "_variable": -25}]})"},
            {"ResourceData.art.json",
             R"({"_assetObjects": ["Waves"], "_persistSprites": [{"_spriteName": "Gem", "_iconSprite": "icons/gem"}]})"},
            {"All.set.json",
             R"({"Menu": {"_collection": [{"price": 3}]}, "Waves": {"_spriteitems": ["a"]}, "soup": {"price": 1}})"},
            {"android/Android", R"({"bundles": ["winter", "broken", "remote"]})"},
            {"android/winter", R"({"assets": {"dishes/Soup": {"price": 2}}})"},
            {"android/broken", "{"},
        };
        Start();
    }

    std::string LoadBundle(std::string_view name) {
        // The callback holds a copy of the task source, and setting the result on the copy
        // completes the task awaited below.
        const TaskSource<std::string> answer;
        Get<IContentDatabase>().LoadBundleAsync(
            name, Action<std::string_view>::Unowned([answer](std::string_view loaded) { answer.SetResult(loaded); }));
        return Await(answer.GetTask());
    }

    Log::Capture log;
};

TEST_F(ResourceTest, ServesWhatTheFragmentsList) {
    auto& variables = Get<IVariableDatabase>();
    EXPECT_EQ(variables.GetVariable<int>("Debt"), -25);
    EXPECT_EQ(variables.GetVariable<std::string>("Unknown"), "");
    // An unknown name gives a default value, but a known name asked for as the wrong type throws.
    EXPECT_ANY_THROW(variables.GetVariable<float>("Debt"));

    const auto* menu = variables.GetDataObject<DataCollection<Dish>>("Menu");
    EXPECT_EQ((*menu)[0]->price, 3);
    EXPECT_EQ(Get<IContentDatabase>().GetContent<DataCollection<Dish>>("Menu"), menu);
    // A wrong type gives null here and does not throw. "soup" is in All.set.json, but neither
    // fragment lists it.
    EXPECT_EQ(variables.GetDataObject<ColorCollection>("Menu"), nullptr);
    EXPECT_EQ(variables.GetDataObject<Dish>("soup"), nullptr);
    EXPECT_TRUE(log.Contains("soup , Data Collection not found"));

    auto& sprites = Get<ISpriteDatabase>();
    EXPECT_EQ(sprites.GetPersistSprite("Gem"), "icons/gem");
    EXPECT_EQ(sprites.GetSpriteFromCollection("Waves", 0), "a");
    EXPECT_EQ(sprites.GetSpriteFromCollection("Waves", 1), "");
    // An unknown collection answers -1, which cannot be mistaken for the size of an empty one.
    EXPECT_EQ(sprites.SpriteCollectionItemCount("Unknown"), -1);
}

TEST_F(ResourceTest, ALoadedBundleShadowsTheBuiltInAssets) {
    auto& content = Get<IContentDatabase>();
    EXPECT_EQ(LoadBundle("winter"), "winter");
    const Dish* bundled = Await(Get<IVariableDatabase>().RequestConfigDataAsync<Dish>("Soup"));

    // Naming one asset unloads its whole bundle. The Dish already handed out stays readable with
    // price 2, while a new request gets the built-in one with price 1.
    content.UnloadContent("Soup", false);
    EXPECT_FALSE(content.IsBundleLoaded("winter"));
    EXPECT_EQ(bundled->price, 2);
    EXPECT_EQ(content.GetContent<Dish>("soup")->price, 1);
}

TEST_F(ResourceTest, ABundleThatCannotComeIsAnsweredWithNone) {
    for (const std::string_view name : {"broken", "remote", "unlisted"}) {
        EXPECT_EQ(LoadBundle(name), "");
    }
    // The three failures must not leave the system waiting for a bundle.
    EXPECT_TRUE(dynamic_cast<ResourceSystem&>(Get<IContentDatabase>()).IsLoad());
}

} // namespace
} // namespace Orvane
