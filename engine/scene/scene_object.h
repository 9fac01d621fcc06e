#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/handle.h"

namespace Orvane {

class Behaviour;
class Engine;

enum class EKeep { Local, World };

/// A node of the scene tree: a placement, the behaviours on it, and the children it owns.
/// Made by Engine::CreateObject and Engine::Instantiate.
class SceneObject final : public Trackable {
public:
    SceneObject(const SceneObject&) = delete;
    ~SceneObject();

    Engine& GetEngine() const { return _engine; }
    const std::string& Name() const { return _name; }
    void SetName(std::string_view name) { _name = name; }
    /// "Canvas/ShopScreen/closeButton"
    std::string Path() const;

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    /// Deactivating stops the routines of every behaviour below.
    void SetActive(bool isActive);

    /// Takes effect, children included, at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return _isDestroyed; }

    /// Null only for the root.
    SceneObject* Parent() const { return _parent; }
    /// Becomes the last child of `parent`, or of the root for null.
    void SetParent(SceneObject* parent, EKeep keep = EKeep::Local);
    bool IsWithin(const SceneObject& ancestor) const;
    std::span<const std::unique_ptr<SceneObject>> Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(_parent->ChildCount() - 1); }
    /// The nearest descendant of that name; "a/b" is the nearest "b" below the nearest "a".
    SceneObject* Find(std::string_view path) const;

    Vector2 LocalPosition() const { return _local.position; }
    float LocalRotation() const { return _local.rotation; }
    Vector2 LocalScale() const { return _local.scale; }
    void SetLocalPosition(Vector2 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vector2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vector2(scale)); }

    /// A flourish on top of the placement (added offset and rotation, multiplied scale). Clips write only this, so
    /// they never fight with layout or with game code.
    const Transform& Pose() const { return _pose; }
    void SetPose(const Transform& pose);

    /// Fades this object and all below it.
    float Opacity() const { return _opacity; }
    void SetOpacity(float opacity);

    const Transform& World() const { return Refreshed()._world; }
    float WorldOpacity() const { return Refreshed()._worldOpacity; }
    Vector2 Position() const { return World().position; }
    float Rotation() const { return World().rotation; }
    void SetPosition(Vector2 position);

    /// For behaviours made in code: awakes at once, without Configure.
    template <class T, class... Args>
    T& AddBehaviour(Args&&... args) {
        auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *behaviour;
        AttachAndWake(std::move(behaviour));
        return added;
    }

    /// Disables it now and frees it at the end of the frame.
    void RemoveBehaviour(Behaviour& behaviour);
    std::span<const std::unique_ptr<Behaviour>> Behaviours() const { return _behaviours; }

    /// T may be a class or an interface.
    template <class T>
    T* GetBehaviour() const {
        for (const std::unique_ptr<Behaviour>& behaviour : _behaviours) {
            if (auto* found = dynamic_cast<T*>(behaviour.get())) {
                return found;
            }
        }
        return nullptr;
    }

    /// On this object and all below it, active or not, in tree order.
    template <class T>
    std::vector<T*> GetBehavioursInChildren() {
        std::vector<T*> all;
        Visit([&all](SceneObject& object) {
            if (T* found = object.GetBehaviour<T>()) {
                all.push_back(found);
            }
        });
        return all;
    }

    template <class T>
    T* GetBehaviourInChildren() const {
        T* found = GetBehaviour<T>();
        for (std::size_t i = 0; !found && i < _children.size(); ++i) {
            found = _children[i]->GetBehaviourInChildren<T>();
        }
        return found;
    }

    template <class T>
    T* GetBehaviourInParents() const {
        T* found = GetBehaviour<T>();
        return found || !_parent ? found : _parent->GetBehaviourInParents<T>();
    }

    /// Parents before children. The visitor must leave the tree as it is.
    template <class Visitor>
    void Visit(Visitor&& visitor) {
        visitor(*this);
        for (const std::unique_ptr<SceneObject>& child : _children) {
            child->Visit(visitor);
        }
    }

private:
    friend class Engine;
    friend class TemplateBuilder;

    SceneObject(Engine& engine, std::string_view name);

    const SceneObject& Refreshed() const {
        if (_isWorldStale) {
            RefreshWorld();
        }
        return *this;
    }

    void RefreshWorld() const;
    void MarkWorldStale();
    void RefreshActivity();
    void NotifyChildrenChanged();
    SceneObject& CreateChild(std::string_view name);
    std::unique_ptr<SceneObject> Detach();
    Behaviour& Attach(std::unique_ptr<Behaviour> behaviour);
    void AttachAndWake(std::unique_ptr<Behaviour> behaviour);
    /// Gives every behaviour below its OnDisable and OnDestroy, ahead of deletion.
    void Retire();

    Engine& _engine;
    std::string _name;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Behaviour>> _behaviours;
    Transform _local;
    Transform _pose;
    float _opacity = 1.0f;
    mutable Transform _world;
    mutable float _worldOpacity = 1.0f;
    mutable bool _isWorldStale = true;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isDestroyed = false;
};

} // namespace Orvane
