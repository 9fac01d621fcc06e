/*
 * Binds clips to the parts of an object and plays them frame by frame. Configure finds each
 * track's target once, so that Apply only evaluates tracks and writes values. Start makes a clip
 * current and turns updates on; Update advances the time, applies the pose and, at the end, starts
 * the next queued clip or stops. The current clip and the queue point into `_clips`, which must
 * not grow while they are in use.
 */
#include "engine/animation/animation.h"

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/scene/engine.h"
#include "engine/scene/graphic.h"

namespace Orvane {
namespace {

// Changes one part of the pose and keeps the others. Apply handles opacity, alpha and activity
// itself, as the default here would take them for a uniform scale.
void SetPoseProperty(SceneObject& object, EClipProperty property, float value) {
    Transform pose = object.Pose();
    switch (property) {
        case EClipProperty::X:
            pose.position.x = value;
            break;
        case EClipProperty::Y:
            pose.position.y = value;
            break;
        case EClipProperty::Rotation:
            pose.rotation = value;
            break;
        case EClipProperty::ScaleX:
            pose.scale.x = value;
            break;
        case EClipProperty::ScaleY:
            pose.scale.y = value;
            break;
        default:
            pose.scale = Vector2(value);
    }
    object.SetPose(pose);
}

} // namespace

void Animation::Configure(const JsonView& settings) {
    const JsonView clips = settings["clips"];
    if (clips.IsArray()) {
        for (const JsonView& name : clips.Items()) {
            AddClip(name.As<std::string>(), name);
        }
    } else {
        for (const auto& [name, source] : clips.Members()) {
            AddClip(name, source);
        }
    }
    settings.Read("autoPlay", _playsOnEnable);
    settings.Read("speed", _speed);
}

void Animation::AddClip(std::string_view name, const JsonView& source) {
    // Text names a clip asset to load; anything else is read as a clip written in place.
    BoundClip bound{std::string(name), source.IsText() ? GetEngine().Assets().Load<Clip>(source.As<std::string>())
                                                       : source.As<std::shared_ptr<Clip>>()};
    for (const Clip::Track& track : bound.clip->tracks) {
        // Apply uses the graphic for Alpha tracks alone, so the others do without one.
        const bool needsGraphic = track.property == EClipProperty::Alpha;
        bound.targets.push_back({Part(track.target), needsGraphic ? Part<Graphic>(track.target) : nullptr});
    }
    _clips.push_back(std::move(bound));
}

void Animation::OnEnable() {
    // A clip started while the object was inactive is already current, and is not replaced by the
    // default.
    if (_playsOnEnable && !_current) {
        Play();
    }
}

void Animation::OnDisable() {
    Stop();
}

bool Animation::Play() {
    return Play(DefaultClip());
}

bool Animation::Play(std::string_view name) {
    const BoundClip* clip = Find(name);
    if (clip) {
        // Cleared only once the clip is found, so an unknown name leaves the playing clip and its
        // queue alone.
        _queue.clear();
        Start(*clip);
    }
    return clip != nullptr;
}

void Animation::PlayQueued(std::string_view name) {
    if (!_current) {
        Play(name);
    } else if (const BoundClip* clip = Find(name)) {
        _queue.push_back(clip);
    }
}

void Animation::Stop() {
    _current = nullptr;
    _queue.clear();
    // Update dereferences `_current`, so updates must be off whenever it is null.
    SetUpdating(false);
}

float Animation::Length(std::string_view name) const {
    const BoundClip* bound = Find(name);
    return bound ? bound->clip->length : 0.0f;
}

const Clip* Animation::GetClip(std::string_view name) const {
    const BoundClip* bound = Find(name);
    return bound ? bound->clip.get() : nullptr;
}

std::string_view Animation::DefaultClip() const {
    return _clips.empty() ? std::string_view() : _clips.front().name;
}

void Animation::Sample(std::string_view name, float time) const {
    if (const BoundClip* bound = Find(name)) {
        Apply(*bound, time);
    }
}

void Animation::Start(const BoundClip& clip) {
    _current = &clip;
    _time = 0.0f;
    // Comes before Apply, whose tracks may deactivate this object and so call Stop. The other way
    // round, updates would be turned on again with no current clip.
    SetUpdating(true);
    Apply(clip, 0.0f);
}

void Animation::Update() {
    const BoundClip& playing = *_current;
    const float length = playing.clip->length;
    _time += DeltaTime() * _speed;
    // At length 2, a time of 2.5 wraps to 0.5. A length of zero is kept out, as `fmod` would give
    // NaN, and such a clip ends even if it loops.
    if (_time >= length && playing.clip->isLooping && length > 0.0f) {
        _time = std::fmod(_time, length);
    }
    // Worked out before Apply, whose tracks may change `_time`. The pose is taken at the length at
    // most, so a step past the end still lands on the last frame.
    const bool isOver = _time >= length;
    Apply(playing, std::min(_time, length));

    // A track that switches objects may have stopped or replaced the clip.
    if (!isOver || _current != &playing) {
        return;
    }
    if (_queue.empty()) {
        Stop();
    } else {
        const BoundClip& next = *_queue.front();
        // `next` refers to the clip itself and not to the queue's slot, so it outlives the erase.
        _queue.erase(_queue.begin());
        Start(next);
    }
}

const Animation::BoundClip* Animation::Find(std::string_view name) const {
    // Of two clips with one name, the first is found.
    const auto found = std::ranges::find(_clips, name, &BoundClip::name);
    return found == _clips.end() ? nullptr : &*found;
}

void Animation::Apply(const BoundClip& bound, float time) {
    for (std::size_t i = 0; i < bound.targets.size(); ++i) {
        const Clip::Track& track = bound.clip->tracks[i];
        const Target& target = bound.targets[i];
        const float value = track.ValueAt(time);
        switch (track.property) {
            case EClipProperty::Opacity:
                target.object->SetOpacity(value);
                break;
            case EClipProperty::Alpha:
                target.graphic->SetAlpha(value);
                break;
            case EClipProperty::Active:
                target.object->SetActive(value >= 0.5f);
                break;
            default:
                SetPoseProperty(*target.object, track.property, value);
        }
    }
}

} // namespace Orvane
