#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "game/pellory.h"

namespace Pellory {

class PlaytestSession;

/// The gestures of a player, aimed at scene objects and carried out through the game's own hit-testing.
/// Each gives false when a finger could not get at its target. All are cut short when the time to play is up.
class Hands {
public:
    Hands(PlaytestSession& session, double secondsToPlay);

    bool IsTimeUp() const;
    double SecondsPlayed() const;
    void Wait(double seconds);

    void TapAt(Vector2 point);
    /// The object, or whatever responds below it.
    bool Tap(const SceneObject& target);
    /// The first that can be tapped of all with that name below `owner`.
    bool TapPart(const SceneObject& owner, std::string_view name);
    /// Scrolls the restaurant, or the list that it is in, when the target is out of view.
    bool ScrollAndTap(SceneObject& target);
    bool HoldWhile(const SceneObject& target, const std::function<bool()>& condition);

private:
    std::optional<Vector2> PointOn(const SceneObject& owner, std::string_view name = {}) const;
    /// False when it is in the middle already, or would not move.
    bool ScrollTowards(const Handle<SceneObject>& target);
    Vector2 ScreenPointOf(const SceneObject& object) const;
    void Drag(Vector2 from, Vector2 to);
    std::int64_t FramesPlayed() const;

    PlaytestSession& _session;
    std::int64_t _firstFrame;
    std::int64_t _framesToPlay;
};

} // namespace Pellory
