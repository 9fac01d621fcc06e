/*
 * Runs clips and tweens in frames of an eighth of a second and compares exact values.
 */
#include <gtest/gtest.h>

#include "engine/animation/tween.h"
#include "tests/engine/bare_engine.h"

namespace Orvane {
namespace {

TEST(Animation, PlaysQueuedClipsOnTopOfThePlacement) {
    Testing::BareEngine engine(
        Testing::BareEngine::Files{{"Ball.json", R"({"position": [0, 10], "Animation": {"clips": {
        "Rise": {"tracks": [{"property": "Y", "ease": "Linear", "keys": [[0, 0], [0.5, 4]]}]},
        "Spin": {"loop": true, "tracks": [{"property": "Rotation", "ease": "Linear", "keys": [[0, 0], [1, 80]]}]}}}})"}});
    SceneObject& ball = engine->Instantiate("Ball");
    Animation& animation = *ball.GetBehaviour<Animation>();

    animation.Play();
    animation.PlayQueued("Spin");
    engine.Run(2);
    // Two frames are 0.25 s, half of Rise, so 2 is added to the placed 10.
    EXPECT_EQ(ball.Position().y, 12.0f);
    // Two frames finish Rise, and its 4 stays. The other nine run Spin for 1.125 s, which loops
    // round to 0.125 s: an eighth of 80 is 10.
    engine.Run(2 + 9);
    EXPECT_EQ(ball.Position().y, 14.0f);
    EXPECT_EQ(ball.Rotation(), 10.0f);

    ball.SetActive(false);
    EXPECT_FALSE(animation.IsPlaying());
}

TEST(Tween, StartsFromWhereItsDelayEndsAndStopsWithItsObject) {
    Testing::BareEngine engine;
    SceneObject& kept = engine->CreateObject("kept");
    SceneObject& doomed = engine->CreateObject("doomed");
    int completions = 0;
    const TweenOptions options{0.5f, EEase::Linear, Action<>::Unowned([&] { ++completions; })};
    Tween::Move(kept, {8, 0}, 0.5f, options);
    Tween::Move(doomed, {8, 0}, 0.5f, options);

    kept.SetLocalPosition({4, 0});
    engine.Run(6);
    // At 0.75 s the delay is over and half the move is done. Starting from 4 and not from 0, that
    // gives 6.
    EXPECT_EQ(kept.Position().x, 6.0f);
    doomed.Destroy();
    engine.Run(6);
    EXPECT_EQ(kept.Position().x, 8.0f);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace Orvane
