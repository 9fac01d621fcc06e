#pragma once

#include "engine/scene/behaviour.h"
#include "framework/core/event/messenger.h"

namespace Orvane::inline EventDomain {

/// For a game whose listeners all belong to one scene: clears them when the next has loaded.
class MessengerHelper final : public Behaviour {
public:
    void OnSceneLoaded(int /*sceneIndex*/, Messenger& messenger) { messenger.Cleanup(); }

private:
    /// Nothing that replaces a scene touches the root's own children.
    void Awake() override { Object().SetParent(nullptr); }
};

} // namespace Orvane::inline EventDomain
