/*
 * Instantiates JSON templates in a bare engine and checks the objects that come out, or the error.
 * A small behaviour records the settings it was given and the part it found. It has to be
 * registered by name before a template that uses it is instantiated.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "tests/engine/bare_engine.h"

namespace Orvane {
namespace {

using testing::HasSubstr;

struct Lamp final : Behaviour {
    void Configure(const JsonView& settings) override {
        settings.Read("text", text);
        settings.Read("watts", watts);
        // The bulb sits below `shade`, not directly under the lamp. A template without one makes
        // this throw, as NoBulb shows.
        bulb = Part("bulb");
    }

    std::string text;
    int watts = 0;
    SceneObject* bulb = nullptr;
};

// House comes from two files, the attic one adding a second child. Lamp's own text wins over that
// of its style, while its watts come from the style through `@bright`.
const Testing::BareEngine::Files FILES = {
    {"Theme.json", R"({"values": {"bright": 60}, "styles": {"strong": {"watts": "@bright", "text": "styled"}}})"},
    {"a/Lamp.json", R"({"params": {"room": "hall"}, "Lamp": {"style": "strong", "text": "in the ${room}"},
                        "children": [{"name": "shade", "children": [{"name": "bulb"}]}]})"},
    {"b/House.json", R"({"children": [{"name": "first", "use": "Lamp"}]})"},
    {"c/House.attic.json", R"({"children": [{"name": "second", "use": "Lamp", "with": {"room": "attic"},
                                             "parts": {"bulb": {"active": false}}}]})"},
    {"broken.set.json", R"({"NoBulb": {"children": [{"name": "lamp", "Lamp": {}}]},
                            "Typo": {"positon": [1, 2]}, "Loop": {"use": "Loop"}})"},
};

TEST(Templates, EachCopyGetsItsArgumentsAndItsOwnParts) {
    Testing::BareEngine engine(FILES);
    engine->Behaviours().Add<Lamp>("Lamp");
    const std::vector<Lamp*> lamps = engine->Instantiate("House").GetBehavioursInChildren<Lamp>();

    ASSERT_EQ(lamps.size(), 2u);
    EXPECT_EQ(lamps[0]->text, "in the hall");
    EXPECT_EQ(lamps[1]->text, "in the attic");
    EXPECT_EQ(lamps[1]->watts, 60);
    EXPECT_TRUE(lamps[0]->bulb->IsActiveInHierarchy());
    EXPECT_FALSE(lamps[1]->bulb->IsActiveInHierarchy());
    EXPECT_EQ(lamps[1]->bulb->Path(), "House/second/shade/bulb");
}

TEST(Templates, AFaultNamesItsPlaceAndLeavesNoObjectBehind) {
    Testing::BareEngine engine(FILES);
    engine->Behaviours().Add<Lamp>("Lamp");
    const std::pair<const char*, const char*> cases[] = {
        {"NoBulb", R"(broken.set.json: NoBulb: children[lamp].Lamp: "lamp" has no part "bulb")"},
        {"Typo", "broken.set.json: Typo: positon"},
        {"Loop", "uses itself"},
        {"../a/Lamp", "is missing"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { engine->Instantiate(fault.first); },
                    testing::ThrowsMessage<DataError>(HasSubstr(fault.second)));
    }
    // However far each of the four attempts got before its fault, what it had built is gone again.
    EXPECT_EQ(engine->ObjectCount(), 1);
}

} // namespace
} // namespace Orvane
