/*
 * Fills routes for NpcMover and turns its figure. The mover takes points from the back, so the
 * destination belongs at the front.
 */
#include "game/scene/npc/way_finders.h"

#include "game/scene/npc/figure.h"
#include "game/services/abstraction/i_path_finder.h"

namespace Pellory {

void PathCollector::FindTheWay(Vector2 startPosition, Vector2 endPosition, std::vector<Vector2>& targetPositions) {
    _pathFinder.FindPath(startPosition, endPosition, targetPositions);
    // An empty route stays empty, which tells the mover that there is no way.
    if (targetPositions.size() > 1) {
        targetPositions.insert(targetPositions.begin(), endPosition);
    }
}

void PathCollector::FindDirection(const SceneObject& finalTarget, Figure& model, Vector2 target, float directionSpeed) {
    // Beyond 1 unit the figure faces the next point, and within it the target's own rotation.
    if (SquaredDistance(finalTarget.Position(), model.Object().Position()) > 1.0f) {
        model.TurnTowards(target, directionSpeed);
    } else {
        model.TurnTowards(finalTarget.Rotation(), directionSpeed);
    }
}

void TargetCollector::FindTheWay(Vector2, Vector2 endPosition, std::vector<Vector2>& targetPositions) {
    targetPositions.assign(1, endPosition);
}

void TargetCollector::FindDirection(const SceneObject&, Figure& model, Vector2 target, float directionSpeed) {
    model.TurnTowards(target, directionSpeed);
}

} // namespace Pellory
