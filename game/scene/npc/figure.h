#pragma once

#include "game/pellory.h"
#include "game/scene/npc/figure_layer.h"

namespace Pellory {

/// Shows a person or a vehicle from the side that its heading turns to the viewer. A heading is in degrees: 0 is up the
/// screen, 90 to the right and 180 towards the viewer.
class Figure final : public Behaviour {
public:
    static constexpr float TOWARDS_VIEWER = 180.0f;

    /// The heading of a step.
    static float CalculateAngle(Vector2 way);

    float Heading() const { return _heading; }
    void SetHeading(float heading);
    /// The shorter way round from the present heading, -180 to 180.
    float AngleTo(float heading) const;
    /// One frame's share of the turn.
    void TurnTowards(float heading, float speed);
    void TurnTowards(Vector2 point, float speed);

    /// Brings layers that were added since the last turn into line.
    void ApplyView();

private:
    /// A part that moves with the view, like a leg or a carried dish.
    struct Placement {
        SceneObject* part;
        std::array<Vector2, 3> positions;
    };

    void Configure(const JsonView& settings) override;

    std::vector<Placement> _placements;
    SceneObject* _held = nullptr;
    float _heading = TOWARDS_VIEWER;
    EFigureView _view = EFigureView::Front;
    bool _isMirrored = false;
};

} // namespace Pellory
