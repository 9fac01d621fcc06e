/*
 * Runs the scene tree, in which each object owns its children and behaviours. Placement spreads
 * down lazily: setters mark the subtree stale, and the next read recomputes from the parent.
 * Activity spreads at once through RefreshActivity, which calls behaviours on the way. Such
 * callbacks may change the lists being walked, so those loops go by index. Destroy and
 * RemoveBehaviour do not delete but queue with the engine.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/scene/behaviour.h"
#include "engine/scene/engine.h"

namespace Orvane {

SceneObject::SceneObject(Engine& engine, std::string_view name) : _engine(engine), _name(name) {
    ++_engine._objectCount;
}

SceneObject::~SceneObject() {
    EndLife();
    // Behaviours may still touch the parts they found, so they go before the children.
    while (!_behaviours.empty()) {
        // Moved out first, so that the list no longer holds a behaviour while its destructor runs.
        const std::unique_ptr<Behaviour> last = std::move(_behaviours.back());
        _behaviours.pop_back();
    }
    --_engine._objectCount;
}

std::string SceneObject::Path() const {
    // The root is left out: a child of the root gives only its own name.
    return _parent && _parent->_parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetActive(bool isActive) {
    if (_isActiveSelf == isActive) {
        return;
    }
    _isActiveSelf = isActive;
    if (_parent) {
        _parent->NotifyChildrenChanged();
    }
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    const bool isActive = _isActiveSelf && (!_parent || _parent->_isActiveInHierarchy);
    // What lies below depends on this object only through this result, so if it stays the same the
    // subtree needs no visit.
    if (isActive == _isActiveInHierarchy) {
        return;
    }
    _isActiveInHierarchy = isActive;
    // Children first, so that a behaviour finds its parts running. Callbacks may add or move children meanwhile.
    for (std::size_t i = 0; i < _children.size();) {
        const SceneObject* child = _children[i].get();
        _children[i]->RefreshActivity();
        // Starts over if the child is no longer at i. If B, at 1 in [A, B, C], removes A, index 1
        // holds C, so i returns to 0; children already done return at once.
        i = i < _children.size() && _children[i].get() == child ? i + 1 : 0;
    }
    for (std::size_t i = 0; i < _behaviours.size(); ++i) {
        _behaviours[i]->RefreshEnabled();
    }
}

void SceneObject::Destroy() {
    // The root has no parent and is never queued; the flag keeps a second call from queueing the
    // object twice.
    if (!_isDestroyed && _parent) {
        _isDestroyed = true;
        _engine._doomedObjects.emplace_back(this);
    }
}

void SceneObject::Retire() {
    _isDestroyed = true;
    SetActive(false);
    for (std::size_t i = 0; i < _behaviours.size(); ++i) {
        _behaviours[i]->Retire();
    }
    for (std::size_t i = _children.size(); i-- > 0;) {
        // A callback may have shortened the list.
        if (i < _children.size()) {
            _children[i]->Retire();
        }
    }
}

void SceneObject::SetParent(SceneObject* parent, EKeep keep) {
    SceneObject& target = parent ? *parent : _engine.Root();
    // Also turns away the root, since every target in the tree is within it, so _parent is not
    // null below.
    if (target.IsWithin(*this)) {
        throw std::logic_error("\"" + _name + "\" cannot become its own descendant");
    }
    if (keep == EKeep::World) {
        // Must come before Detach, which clears _parent. The pose is left out, as it goes on top
        // again under the new parent.
        _local = target.World().Relative(_parent->World().Compose(_local));
    }
    std::unique_ptr<SceneObject> self = Detach();
    _parent = &target;
    target._children.push_back(std::move(self));
    // Comes before the callbacks, which may read the new world placement.
    MarkWorldStale();
    target.NotifyChildrenChanged();
    for (std::size_t i = 0; i < _behaviours.size(); ++i) {
        _behaviours[i]->OnParentChanged();
    }
    RefreshActivity();
}

SceneObject& SceneObject::CreateChild(std::string_view name) {
    SceneObject& child = *_children.emplace_back(new SceneObject(_engine, name));
    child._parent = this;
    return child;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    _parent->_children.erase(place);
    std::exchange(_parent, nullptr)->NotifyChildrenChanged();
    return self;
}

void SceneObject::NotifyChildrenChanged() {
    for (std::size_t i = 0; i < _behaviours.size(); ++i) {
        _behaviours[i]->OnChildrenChanged();
    }
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    const auto from = _parent->_children.begin() + SiblingIndex();
    const auto to = _parent->_children.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
    // Rotating moves one child and keeps the others in order: moving A to 2 in [A, B, C, D] gives
    // [B, C, A, D].
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    _parent->NotifyChildrenChanged();
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    std::vector<const SceneObject*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const std::unique_ptr<SceneObject>& child : queue[next]->_children) {
            if (child->_name == name) {
                // The first match is final: if the nearest "a" has no "b" below it, "a/b" gives
                // null even when a farther "a" has one.
                return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
            }
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

void SceneObject::SetLocalPosition(Vector2 position) {
    _local.position = position;
    MarkWorldStale();
}

void SceneObject::SetLocalRotation(float degrees) {
    _local.rotation = degrees;
    MarkWorldStale();
}

void SceneObject::SetLocalScale(Vector2 scale) {
    _local.scale = scale;
    MarkWorldStale();
}

void SceneObject::SetPose(const Transform& pose) {
    _pose = pose;
    MarkWorldStale();
}

void SceneObject::SetOpacity(float opacity) {
    _opacity = Clamp01(opacity);
    MarkWorldStale();
}

void SceneObject::SetPosition(Vector2 position) {
    SetLocalPosition(_parent ? _parent->World().ApplyInverse(position) : position);
}

void SceneObject::MarkWorldStale() {
    // Everything below a stale object is stale already.
    if (!_isWorldStale) {
        _isWorldStale = true;
        for (const std::unique_ptr<SceneObject>& child : _children) {
            child->MarkWorldStale();
        }
    }
}

void SceneObject::RefreshWorld() const {
    const Transform posed{_local.position + _pose.position, _local.rotation + _pose.rotation,
                          _local.scale * _pose.scale};
    // World() brings the parent up to date, so its _worldOpacity can be read directly on the next
    // line.
    _world = _parent ? _parent->World().Compose(posed) : posed;
    _worldOpacity = _parent ? _parent->_worldOpacity * _opacity : _opacity;
    _isWorldStale = false;
}

Behaviour& SceneObject::Attach(std::unique_ptr<Behaviour> behaviour) {
    behaviour->_object = this;
    return *_behaviours.emplace_back(std::move(behaviour));
}

void SceneObject::AttachAndWake(std::unique_ptr<Behaviour> behaviour) {
    Attach(std::move(behaviour)).Wake();
}

void SceneObject::RemoveBehaviour(Behaviour& behaviour) {
    // Retired while still attached. Its callbacks may change the list, so its place is looked up
    // only afterwards.
    behaviour.Retire();
    const auto place = std::ranges::find(_behaviours, &behaviour, &std::unique_ptr<Behaviour>::get);
    if (place != _behaviours.end()) {
        // A behaviour may be removing itself, so it must outlive this call.
        _engine._doomedBehaviours.push_back(std::move(*place));
        _behaviours.erase(place);
    }
}

} // namespace Orvane
