/*
 * Checks the scale that MeshCalculator gives an object from its sprite's size, a factor and a
 * tilt, and what it logs. One object document per tilt goes into the setup before the engine
 * starts, then each is instantiated, calculated and compared.
 */
#include "game/scene/environment/mesh_calculator.h"

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/graphics/sprite_renderer.h"
#include "tests/support/test_engine.h"

namespace Pellory {
namespace {

using ::testing::ElementsAre;

TEST(MeshCalculatorTest, SizesByThePictureAndStretchesItsHeightAgainstTheTilt) {
    Orvane::Testing::TestEngineSetup setup;
    // An edge-on picture cannot be stretched to show: it keeps the scale it has.
    const std::pair<float, float> tiltsAndStretches[] = {{0, 1}, {60, 2}, {300, 2}, {180, -1}, {90, 0}, {270, 0}};
    // The stretch is 1 / cos(tilt): cos 60° is 0.5 and gives 2, cos 180° is -1 and gives -1. A
    // stretch of 0 only marks the tilts whose cosine is 0.
    for (const auto& [tilt, stretch] : tiltsAndStretches) {
        setup.files.emplace_back(fmt::format("Quad{}.json", tilt),
                                 fmt::format(R"({{"SpriteRenderer": {{"sprite": "world/gift_box", "size": [2, 3]}},
                                                "MeshCalculator": {{"scaleFactor": 0.5, "tiltX": {}}}}})",
                                             tilt));
    }
    Orvane::Testing::TestEngine host(setup);
    host->Behaviours().Add<MeshCalculator>("MeshCalculator");
    for (const auto& [tilt, stretch] : tiltsAndStretches) {
        SCOPED_TRACE(tilt);
        SceneObject& quad = host->Instantiate(fmt::format("Quad{}", tilt));
        MeshCalculator& calculator = *quad.GetBehaviour<MeshCalculator>();
        // The starting scale differs from every expected result, so a calculation that did nothing
        // or built on the old scale would show.
        quad.SetLocalScale(Vector2(5.0f, 7.0f));
        const Log::Capture log;
        calculator.CalculateAngle();
        if (stretch == 0) {
            EXPECT_EQ(quad.LocalScale(), Vector2(5.0f, 7.0f));
            EXPECT_EQ(log.Lines().size(), 1U);
        } else {
            EXPECT_NEAR(quad.LocalScale().x, 1.0f, 1e-5f);
            // The height is 3 * 0.5 = 1.5 before the stretch, so a tilt of 60 gives 3.
            EXPECT_NEAR(quad.LocalScale().y, 1.5f * stretch, 1e-5f);
            EXPECT_THAT(log.Lines(), ElementsAre());
        }

        // The factor of the present size: its width over the picture's, not its height.
        quad.SetLocalScale(Vector2(5.0f, 7.0f));
        const Log::Capture factor;
        calculator.PrintCurrentScaleFactor();
        // 5 / 2 = 2.5, where the height would have given 7 / 3.
        EXPECT_THAT(factor.Lines(), ElementsAre("2.5"));
    }
}

} // namespace
} // namespace Pellory
