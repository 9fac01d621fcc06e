#pragma once

#include "engine/base/delegate.h"
#include "engine/base/json.h"
#include "engine/base/routine.h"
#include "engine/scene/routine_handle.h"
#include "engine/scene/scene_object.h"

namespace Orvane {

/// The per-frame callbacks a behaviour can ask for.
enum class EUpdatePhase { Fixed, Frame, Late };

/// Something a scene object does. Made from a template, it gets Configure (the whole tree exists by then, and the
/// behaviours of its children are configured), then Awake, then OnEnable whenever it starts running.
class Behaviour : public Trackable {
public:
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    virtual ~Behaviour() = default;

    /// Not yet there in the constructor.
    SceneObject& Object() const { return *_object; }
    Engine& GetEngine() const { return _object->GetEngine(); }
    /// Scaled seconds of this frame.
    float DeltaTime() const;

    /// Of the scene object.
    void SetActive(bool isActive) const { _object->SetActive(isActive); }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsRunning() const { return _isRunning; }

    /// Runs it to its first wait now. It stops when the object is deactivated, and does not start on an inactive one.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle routine);
    void StopAllRoutines();

protected:
    /// Reads the behaviour's entry in the template, and finds its parts.
    virtual void Configure(const JsonView& /*settings*/) {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Each is called only after SetUpdating for its phase, and only while the behaviour is running.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    void SetUpdating(bool isUpdating, EUpdatePhase phase = EUpdatePhase::Frame);

    /// A child came, went, moved among its siblings or was switched. These two may only take note.
    virtual void OnChildrenChanged() {}
    virtual void OnParentChanged() {}

    /// The descendant at `path` (see SceneObject::Find; empty is this object), or the T on it; null when absent.
    template <class T = SceneObject>
    T* OptionalPart(std::string_view path) const {
        SceneObject* part = path.empty() ? _object : _object->Find(path);
        if constexpr (std::is_same_v<T, SceneObject>) {
            return part;
        } else {
            return part ? part->GetBehaviour<T>() : nullptr;
        }
    }

    /// Never null: a missing part throws DataError.
    template <class T = SceneObject>
    T* Part(std::string_view path = {}) const {
        T* part = OptionalPart<T>(path);
        if (!part) {
            FailMissingPart(path, typeid(T));
        }
        return part;
    }

    /// The children of the part at `path`, or the T on each, in order.
    template <class T = SceneObject>
    std::vector<T*> PartsIn(std::string_view path) const {
        std::vector<T*> parts;
        for (const std::unique_ptr<SceneObject>& child : Part(path)->Children()) {
            if constexpr (std::is_same_v<T, SceneObject>) {
                parts.push_back(child.get());
            } else if (T* found = child->template GetBehaviour<T>()) {
                parts.push_back(found);
            }
        }
        return parts;
    }

private:
    friend class Engine;
    friend class SceneObject;
    friend class TemplateBuilder;

    [[noreturn]] void FailMissingPart(std::string_view path, const std::type_info& type) const;
    void Wake();
    void Retire();
    void RefreshEnabled();
    void RefreshUpdateLists();

    SceneObject* _object = nullptr;
    unsigned _wantedPhases = 0;
    unsigned _listedPhases = 0;
    bool _isEnabled = true;
    bool _isAwake = false;
    bool _isRunning = false;
    bool _hasRoutines = false;
};

} // namespace Orvane
