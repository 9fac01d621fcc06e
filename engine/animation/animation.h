#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/behaviour.h"

namespace Orvane {

class Graphic;

/// Plays named clips on its object, one at a time. A clip leaves things as its last frame had them. A clip started
/// while the object is inactive waits for it; deactivating the object stops the clip.
class Animation final : public Behaviour {
public:
    /// Plays the first clip of the list.
    bool Play();
    /// Starts from the beginning and drops the queue. False when there is no such clip.
    bool Play(std::string_view name);
    /// Plays after the clips already playing or queued.
    void PlayQueued(std::string_view name);
    void Stop();

    bool IsPlaying() const { return _current != nullptr; }
    bool IsPlaying(std::string_view name) const { return _current && _current->name == name; }
    bool HasClip(std::string_view name) const { return Find(name) != nullptr; }
    /// Zero when there is no such clip.
    float Length(std::string_view name) const;
    /// Its keys, for a reader that fits itself to them; null when there is no such clip.
    const Clip* GetClip(std::string_view name) const;
    /// Empty without clips.
    std::string_view DefaultClip() const;
    /// Poses the object as at that moment of the clip.
    void Sample(std::string_view name, float time) const;
    void SetSpeed(float speed) { _speed = speed; }

private:
    struct Target {
        SceneObject* object;
        Graphic* graphic;
    };

    struct BoundClip {
        std::string name;
        std::shared_ptr<const Clip> clip;
        /// One for each track.
        std::vector<Target> targets;
    };

    void Configure(const JsonView& settings) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void AddClip(std::string_view name, const JsonView& source);
    const BoundClip* Find(std::string_view name) const;
    void Start(const BoundClip& clip);
    static void Apply(const BoundClip& bound, float time);

    std::vector<BoundClip> _clips;
    std::vector<const BoundClip*> _queue;
    const BoundClip* _current = nullptr;
    float _time = 0.0f;
    float _speed = 1.0f;
    bool _playsOnEnable = false;
};

} // namespace Orvane
