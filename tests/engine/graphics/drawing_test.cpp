/*
 * Renders small scenes without a window and checks single pixels, draw counts and texture use.
 * Each test builds a Stage from a JSON template, steps or captures it, and reads the result from
 * the bitmap, the renderer or its texture cache. World y points up and bitmap rows count down,
 * with the world origin at the corner shared by pixels 99 and 100. Draw counts are read after a
 * frame that was stepped with true or captured.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture_cache.h"
#include "engine/graphics/world_text.h"
#include "tests/support/test_engine.h"

namespace Orvane {
namespace {

constexpr Pixel BLACK{0, 0, 0, 255}, WHITE{255, 255, 255, 255}, RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255};

/// Shows a template on a black screen of 200x200 pixels and 2x2 units.
class Stage : public Testing::TestEngine {
public:
    // The template becomes the file Scene.json, which the scene member instantiates by name. The
    // three pictures are 100 by 100, which comes to one world unit: square is plain white, flag
    // has red only in its upper right quarter and its pivot at the middle of the left edge, and
    // frame has a red rim of 10 inside slices of 20.
    explicit Stage(const std::string& description)
        : TestEngine({.files = {{"Scene.json", description},
                                {"art/square.svg", Svg("", R"(<rect width="100" height="100" fill="#fff"/>)")},
                                {"art/flag.svg",
                                 Svg(R"(data-pivot="0 0.5")", R"(<rect x="50" width="50" height="50" fill="#f00"/>)")},
                                {"art/frame.svg", Svg(R"(data-slice="20 20 20 20")",
                                                      R"(<rect width="100" height="100" fill="#f00"/>
                                                         <rect x="10" y="10" width="80" height="80" fill="#0f0"/>)")}},
                      .hasGameAssets = false,
                      .host = {.width = 200, .height = 200}}) {
        // Orthographic size is half the height of the view, so 200 pixels show 2 units and one
        // unit is 100 pixels.
        renderer.MainCamera().SetOrthographicSize(1);
        renderer.MainCamera().SetBackgroundColor({0, 0, 0});
    }

    Renderer& renderer = GetEngine().GetSystem<Renderer>();
    // Declared after the renderer and set up by the base class first, because instantiating needs
    // a running engine.
    SceneObject& scene = GetEngine().Instantiate("Scene");

private:
    static std::string Svg(std::string_view attributes, std::string_view shapes) {
        return fmt::format(R"(<svg width="100" height="100" {}>{}</svg>)", attributes, shapes);
    }
};

TEST(Drawing, SpritesLandWhereTheirSettingsSay) {
    struct Case {
        std::string object;
        // Two pixels that usually sit on either side of an edge, so that a shift of a single pixel
        // fails the test.
        glm::ivec2 covered, clear;
        Pixel color;
    };
    // The square spans pixels 50 to 149, so a horizontal fill of 0.3 ends at column 79, and a
    // vertical one, which grows from the bottom, starts at row 120. The radial fill runs clockwise
    // from the top: 0.6 is 216 degrees, which takes in (90, 140) at about 194 and leaves out (60,
    // 110) at about 256. Greyscale turns pure red into 0.299 * 255, about 76.
    const Case cases[] = {
        {R"("SpriteRenderer": {"sprite": "flag"})", {150, 50}, {149, 50}, RED},
        {R"("SpriteRenderer": {"sprite": "flag", "flipX": true})", {49, 99}, {50, 99}, RED},
        {R"("SpriteRenderer": {"sprite": "flag"}, "scale": [-1, -1])", {49, 100}, {49, 99}, RED},
        {R"("SpriteRenderer": {"sprite": "flag"}, "rotation": 90)", {75, 25}, {125, 25}, RED},
        {R"("SpriteRenderer": {"sprite": "flag", "greyscale": true})", {150, 50}, {0, 0}, {76, 76, 76, 255}},
        {R"("SpriteRenderer": {"sprite": "square", "fill": "Horizontal", "fillAmount": 0.3})",
         {79, 99},
         {80, 99},
         WHITE},
        {R"("SpriteRenderer": {"sprite": "square", "fill": "Vertical", "fillAmount": 0.3})",
         {99, 120},
         {99, 119},
         WHITE},
        {R"("SpriteRenderer": {"sprite": "square", "fill": "Radial", "fillAmount": 0.6})", {90, 140}, {60, 110}, WHITE},
        {R"("SpriteRenderer": {"sprite": "square", "tiled": true, "size": 1.5})", {174, 25}, {175, 25}, WHITE},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.object);
        const Bitmap picture = Stage("{" + test.object + "}").Capture();
        const Pixel covered = picture.At(test.covered.x, test.covered.y);
        EXPECT_NEAR(covered.r, test.color.r, 3);
        EXPECT_NEAR(covered.g, test.color.g, 3);
        EXPECT_EQ(picture.At(test.clear.x, test.clear.y), BLACK);
    }
}

// The position is a fraction of a pixel off the grid and the scales are uneven, so the edges
// between slices fall inside pixels. At half alpha a faulty joint shows either way: over black,
// one layer of green gives 127, two overlapping layers about 191, and a gap less than 127.
TEST(Drawing, NineSlicesKeepTheirBordersAndShowNoSeamsAtAnyScale) {
    Stage stage(
        R"({"position": [0.003, 0.007], "SpriteRenderer": {"sprite": "frame", "size": [1.8, 1.6], "alpha": 0.5}})");
    for (const float scale : {1.0f, 0.93f, 0.871f, 0.655f}) {
        stage.scene.SetLocalScale(scale);
        const Bitmap picture = stage.Capture();
        // At scale 1 the sprite reaches 90 by 80 pixels from its centre and its rim is 10 wide,
        // which leaves 80 by 70 of green. The 3 pixels taken off keep clear of the blended edge
        // and the position's offset.
        const glm::ivec2 inside = Vector2(80, 70) * scale - 3.0f;
        for (int y = -inside.y; y <= inside.y; ++y) {
            for (int x = -inside.x; x <= inside.x; ++x) {
                ASSERT_NEAR(picture.At(100 + x, 100 + y).g, 127, 3) << scale << " at " << x << ", " << y;
            }
        }
        // The middle of the right rim. Had the whole picture been stretched to 1.8, the rim would
        // be 18 wide; here it keeps its 10, times the object's scale.
        EXPECT_NEAR(picture.At(100 + static_cast<int>(85 * scale), 100).r, 127, 3);
    }
}

TEST(Drawing, LowerThingsAreInFrontAndGroupsSortAsOneUnlessAPartIsLifted) {
    Stage stage(R"({"children": [
        {"name": "near", "position": [0, -0.1], "SpriteRenderer": {"sprite": "square", "color": "#00ff00"}},
        {"name": "figure", "SortingGroup": {}, "children": [
            {"name": "hat", "position": [0, 0.2], "SpriteRenderer": {"sprite": "square", "color": "#ff0000", "order": 5}},
            {"name": "foot", "position": [0, -0.3], "SpriteRenderer": {"sprite": "square"}}]}]})");
    // The three squares all cover this pixel. The group sorts by its own height of 0, so near at
    // -0.1 is in front, even though foot is lower still and hat has order 5.
    EXPECT_EQ(stage.Capture().At(100, 100), GREEN);

    stage.scene.Find("figure")->SetLocalPosition({0, -0.2f});
    // At -0.2 the group is now the lower one and comes in front as a whole. Inside it, hat wins
    // over foot by its order.
    EXPECT_EQ(stage.Capture().At(100, 100), RED);

    stage.scene.Find("near")->GetBehaviour<SpriteRenderer>()->SetDrawOrder({ESortingLayer::Overlay, 100});
    // Foot gets a draw order in another layer, which takes it out of the group's sorting and puts
    // it one step above near.
    stage.scene.Find("foot")->GetBehaviour<SpriteRenderer>()->SetDrawOrder({ESortingLayer::Overlay, 101});
    // Ten rows lower than before, because foot now spans world y -1 to 0 and row 100 would be its
    // very edge.
    EXPECT_EQ(stage.Capture().At(100, 110), WHITE);
}

TEST(Drawing, AZoomStretchesOneRasterAndSharpensItOnceAtRest) {
    Stage stage(R"({"SpriteRenderer": {"sprite": "square"}, "WorldText": {"text": "12"}})");
    const TextureCache& textures = stage.renderer.Textures();
    // About 75 frames, each with a slightly different scale on the screen. Drawing anew for each
    // scale would drive the count far above 2.
    for (float size = 1.15f; size > 1; size -= 0.002f) {
        stage.renderer.MainCamera().SetOrthographicSize(size);
        stage.StepFrame(true);
    }
    EXPECT_EQ(textures.RasterizedCount(), 2);

    // Half a second with a still camera is enough for the two rasters to be made again at the
    // final size, once each.
    stage.Step(0.5, true);
    EXPECT_EQ(textures.RasterizedCount(), 4);
}

TEST(Drawing, ALargeSpriteIsDraftedFirstAndSharpInAStillPicture) {
    // The flag runs from x -0.95 to 0.95, so its red half starts exactly at the centre of the
    // screen.
    Stage stage(R"({"position": [-0.95, 0], "scale": 1.9, "SpriteRenderer": {"sprite": "flag"}})");
    const TextureCache& textures = stage.renderer.Textures();
    stage.StepFrame(true);
    const std::size_t draftBytes = textures.Bytes();
    EXPECT_GT(draftBytes, 0u);

    // A capture does not settle for the draft: it makes the second raster at once, without the
    // wait that a zoom needs.
    Bitmap still = stage.Capture();
    EXPECT_EQ(textures.RasterizedCount(), 2);
    EXPECT_GT(textures.Bytes(), 3 * draftBytes);
    // The edge falls between columns 99 and 100. An enlarged draft would blend the two colours
    // across it.
    EXPECT_EQ(still.At(99, 50), BLACK);
    EXPECT_EQ(still.At(100, 50), RED);
}

TEST(Drawing, WhatIsOffTheScreenIsNotDrawnAndItsTexturesAreDropped) {
    Stage stage(R"({"SpriteRenderer": {"sprite": "square"}, "WorldText": {"text": "12"}})");
    stage.StepFrame(true);
    EXPECT_EQ(stage.DrawnCount(), 2);

    // The view ends at y 1, and the square now starts at 2.5. The long wait gives the cache time
    // to drop textures that nobody draws.
    stage.scene.SetLocalPosition({0, 3});
    stage.Step(90);
    stage.StepFrame(true);
    EXPECT_EQ(stage.DrawnCount(), 0);
    EXPECT_EQ(stage.renderer.Textures().Bytes(), 0u);
}

TEST(Drawing, AMissingSpriteIsReportedOnceAndDrawsNothing) {
    // Stands before the stage, so that it also catches what is logged while the scene is built.
    const Log::Capture log;
    Stage stage(R"({"SpriteRenderer": {"sprite": "absent"}})");
    EXPECT_EQ(stage.renderer.FindSprite("absent"), nullptr);
    EXPECT_EQ(stage.Capture().At(100, 100), BLACK);
    // Exactly one line, although the renderer's sprite and the direct lookup both ask for the same
    // name.
    EXPECT_THAT(log.Lines(), testing::ElementsAre(testing::HasSubstr("absent")));
}

TEST(Drawing, TextIsCentredAndWrappedInItsOutline) {
    Stage stage(R"({"WorldText": {"text": "<color=#00ff00>I</color>", "fontSize": 100, "outline": 10,
                                  "outlineColor": "#ff0000"}})");
    const Bitmap picture = stage.Capture();
    EXPECT_GT(picture.At(100, 100).g, 250);
    // The left and right points are both 11.5 pixels from the centre line, measured to the middle
    // of the pixel, so an off-centre letter would miss one of them. The colour tag changes the
    // letter but not its outline.
    for (const glm::ivec2 rim : {glm::ivec2(88, 100), {111, 100}, {100, 60}, {100, 140}}) {
        EXPECT_GT(picture.At(rim.x, rim.y).r, 250) << rim.x << ", " << rim.y;
    }
    EXPECT_EQ(picture.At(78, 100), BLACK);
}

// The parent's particles live from 0 to 0.5 seconds and the child's from 0.4 to 1.0. The samples
// at 0.2, 0.8 and 1.1 seconds therefore find 5, then 2, then a deactivated object.
TEST(Particles, AOneShotOutlivesItsPartsThenDeactivatesAndCanPlayAgain) {
    Stage stage(R"({"ParticleSystem": {"sprite": "square", "bursts": [{"count": 5}], "life": 0.5, "speed": [0, 1]},
        "children": [{"ParticleSystem": {"sprite": "square", "bursts": [{"time": 0.4, "count": 2}], "life": 0.6}}]})");
    // A copy of the engine's generator. It must still agree with the original at the end, which
    // shows that random particle speeds do not use up numbers that the game draws from.
    Random untouched = stage->Rng();
    for (int round = 0; round < 2; ++round) {
        stage.Step(0.2, true);
        EXPECT_EQ(stage.DrawnCount(), 5);
        stage.Step(0.6, true);
        EXPECT_EQ(stage.DrawnCount(), 2);
        stage.Step(0.3);
        EXPECT_FALSE(stage.scene.IsActiveSelf());
        // Play has to activate the object again as well, or the second round would find nothing
        // drawn.
        stage.scene.GetBehaviour<ParticleSystem>()->Play();
    }
    EXPECT_EQ(stage->Rng().Next(), untouched.Next());
}

TEST(Particles, ALoopKeepsItsRateUntilStopped) {
    Stage stage(R"({"ParticleSystem": {"sprite": "square", "loop": true, "rate": 20, "life": 1}})");
    ParticleSystem& system = *stage.scene.GetBehaviour<ParticleSystem>();
    stage.Step(5);
    // A rate of 20 a second with a life of one second settles at 20 particles.
    EXPECT_NEAR(system.ParticleCount(), 20, 1);

    system.Stop();
    // Longer than one life, so the last particles are gone. A stopped loop leaves its object
    // active, unlike a one-shot that has run out.
    stage.Step(1.1);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_TRUE(stage.scene.IsActiveSelf());
}

} // namespace
} // namespace Orvane
