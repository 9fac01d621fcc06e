#pragma once

#include "engine/animation/ease.h"
#include "engine/base/delegate.h"
#include "engine/base/geometry.h"

namespace Orvane {

class Graphic;
class SceneObject;

struct TweenOptions {
    float delay = 0.0f;
    EEase ease = EEase::Out;
    Action<> onComplete;
};

/// Changes that take `seconds` of game time. Each starts from the value it finds when its delay is over, and ends
/// without completing when its object is destroyed.
namespace Tween {

void Move(SceneObject& object, Vector2 worldPosition, float seconds, TweenOptions options = {});
void MoveLocal(SceneObject& object, Vector2 localPosition, float seconds, TweenOptions options = {});
void Scale(SceneObject& object, Vector2 scale, float seconds, TweenOptions options = {});
void Rotate(SceneObject& object, float localDegrees, float seconds, TweenOptions options = {});
/// The opacity of the object and all below it.
void Fade(SceneObject& object, float opacity, float seconds, TweenOptions options = {});
void Fade(Graphic& graphic, float alpha, float seconds, TweenOptions options = {});
void Value(SceneObject& owner, float from, float to, float seconds, Action<float> apply, TweenOptions options = {});

/// Stops the object's tweens where they are, without completing them.
void Cancel(SceneObject& object);

} // namespace Tween
} // namespace Orvane
