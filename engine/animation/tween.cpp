/*
 * Changes values of scene objects bit by bit over game time. Each public function that starts a
 * tween wraps a getter and a setter in a step function and hands it to the engine's TweenSystem,
 * which is made on first use. Update adds the frame's time to each tween, passes the eased share
 * to its step, and then drops the tweens whose object handle is empty. That empty handle is the
 * one mark for finished, cancelled and destroyed alike.
 */
#include "engine/animation/tween.h"

#include "engine/scene/engine.h"
#include "engine/scene/graphic.h"
#include "engine/scene/guarded.h"

namespace Orvane::Tween {
namespace {

class TweenSystem final : public EngineSystem {
public:
    explicit TweenSystem(const FrameTime& time) : _time(time) {}

    static TweenSystem& Of(Engine& engine) {
        TweenSystem* system = engine.FindSystem<TweenSystem>();
        return system ? *system : engine.AddSystem<TweenSystem>(engine.Time());
    }

    void Add(SceneObject& object, float seconds, Action<float> step, TweenOptions options) {
        // A delay is negative elapsed time: with a delay of 0.5 the tween starts at -0.5 and takes
        // its first step once the sum reaches 0.
        const float elapsed = -options.delay;
        _tweens.emplace_back(new Running{&object, seconds, elapsed, std::move(step), std::move(options)});
    }

    void Cancel(const SceneObject& object) {
        for (const std::unique_ptr<Running>& tween : _tweens) {
            if (tween->object == &object) {
                // Only marked, because a step or callback may call this while Update walks the
                // list, and erasing would shift the entries under it.
                tween->object = nullptr;
            }
        }
    }

private:
    struct Running {
        Handle<SceneObject> object;
        float seconds;
        float elapsed;
        Action<float> step;
        TweenOptions options;
    };

    void Update() override {
        // The count is fixed first, so tweens added by a callback wait for the next update. They
        // may make the vector grow, but each Running has its own allocation, so the reference that
        // Advance holds stays good.
        for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
            Guarded([&] { Advance(*_tweens[i]); });
        }
        std::erase_if(_tweens, [](const std::unique_ptr<Running>& tween) { return !tween->object; });
    }

    void Advance(Running& tween) const {
        tween.elapsed += _time.delta;
        if (!tween.object || tween.elapsed < 0.0f) {
            return;
        }
        // With a duration of 0 this is false at once, so there is no division by 0 and the tween
        // completes on its first step.
        if (tween.elapsed < tween.seconds) {
            tween.step(Ease(tween.options.ease, tween.elapsed / tween.seconds));
            return;
        }
        // Released before the calls, so the tween is over even if one of them throws.
        tween.object = nullptr;
        tween.step(1.0f);
        tween.options.onComplete();
    }

    const FrameTime& _time;
    std::vector<std::unique_ptr<Running>> _tweens;
};

template <class Value, class Get, class Set>
void Start(SceneObject& object, const Trackable& owner, Value to, float seconds, TweenOptions options, Get get,
           Set set) {
    // The start value is read at the first step, so a delayed tween goes on from where earlier
    // ones left the object. At share 1 the target itself is set, free of rounding.
    auto step = [from = std::optional<Value>(), to, get, set](float share) mutable {
        if (!from) {
            from = get();
        }
        set(share == 1.0f ? to : *from + (to - *from) * share);
    };
    // The step is bound to the owner, while Cancel goes by the object; for a graphic these differ.
    TweenSystem::Of(object.GetEngine()).Add(object, seconds, {&owner, step}, std::move(options));
}

template <class Value>
void StartOnObject(SceneObject& object, Value to, float seconds, TweenOptions options,
                   Value (SceneObject::*get)() const, void (SceneObject::*set)(Value)) {
    Start(object, object, to, seconds, std::move(options), std::bind_front(get, &object),
          std::bind_front(set, &object));
}

} // namespace

void Move(SceneObject& object, Vector2 worldPosition, float seconds, TweenOptions options) {
    StartOnObject(object, worldPosition, seconds, std::move(options), &SceneObject::Position,
                  &SceneObject::SetPosition);
}

void MoveLocal(SceneObject& object, Vector2 localPosition, float seconds, TweenOptions options) {
    StartOnObject(object, localPosition, seconds, std::move(options), &SceneObject::LocalPosition,
                  &SceneObject::SetLocalPosition);
}

void Scale(SceneObject& object, Vector2 scale, float seconds, TweenOptions options) {
    StartOnObject<Vector2>(object, scale, seconds, std::move(options), &SceneObject::LocalScale,
                           &SceneObject::SetLocalScale);
}

void Rotate(SceneObject& object, float localDegrees, float seconds, TweenOptions options) {
    StartOnObject(object, localDegrees, seconds, std::move(options), &SceneObject::LocalRotation,
                  &SceneObject::SetLocalRotation);
}

void Fade(SceneObject& object, float opacity, float seconds, TweenOptions options) {
    StartOnObject(object, opacity, seconds, std::move(options), &SceneObject::Opacity, &SceneObject::SetOpacity);
}

void Fade(Graphic& graphic, float alpha, float seconds, TweenOptions options) {
    Start(
        graphic.Object(), graphic, alpha, seconds, std::move(options), [&graphic] { return graphic.GetColor().a; },
        std::bind_front(&Graphic::SetAlpha, &graphic));
}

void Value(SceneObject& owner, float from, float to, float seconds, Action<float> apply, TweenOptions options) {
    Start(
        owner, owner, to, seconds, std::move(options), [from] { return from; }, std::move(apply));
}

void Cancel(SceneObject& object) {
    TweenSystem::Of(object.GetEngine()).Cancel(object);
}

} // namespace Orvane::Tween
