/*
 * Turns a heading into one of three views and a mirror flag, then applies both to the layers and
 * placed parts. Headings pass through SetHeading, which keeps them within -180 to 180 and calls
 * ApplyView only when view or mirroring changes.
 */
#include "game/scene/npc/figure.h"

#include <cmath>

namespace Pellory {
namespace {

constexpr float BACK_VIEW_WITHIN = 50.0f;
constexpr float FRONT_VIEW_BEYOND = 130.0f;

} // namespace

void Figure::Configure(const JsonView& settings) {
    for (const auto& [name, positions] : settings["placements"].Members()) {
        // The three positions are indexed by the value of EFigureView, so their order in the
        // settings must follow that enum.
        _placements.push_back({Part(name), positions.As<std::array<Vector2, 3>>()});
    }
    _held = OptionalPart("held");
    ApplyView();
}

float Figure::CalculateAngle(Vector2 way) {
    // The arguments are x before y so that zero points up: (0, 1) gives 0 and (1, 0) gives 90.
    return std::atan2(way.x, way.y) / RADIANS_PER_DEGREE;
}

void Figure::SetHeading(float heading) {
    // A heading of 270 becomes -90, which is a side view, mirrored. Exactly 50 or 130 still counts
    // as the side.
    _heading = std::remainder(heading, 360.0f);
    const float fromUp = std::abs(_heading);
    const EFigureView view = fromUp < BACK_VIEW_WITHIN    ? EFigureView::Back
                             : fromUp > FRONT_VIEW_BEYOND ? EFigureView::Front
                                                          : EFigureView::Side;
    const bool isMirrored = view == EFigureView::Side && _heading < 0.0f;
    if (view != _view || isMirrored != _isMirrored) {
        _view = view;
        _isMirrored = isMirrored;
        ApplyView();
    }
}

float Figure::AngleTo(float heading) const {
    // From 170 to -170 the difference of -340 becomes 20, so the turn crosses 180 instead of going
    // all the way back.
    return std::remainder(heading - _heading, 360.0f);
}

void Figure::TurnTowards(float heading, float speed) {
    // At speed 5 a frame of 0.02 covers a tenth of the remaining angle. The clamp keeps a long
    // frame from overshooting.
    SetHeading(_heading + Clamp01(DeltaTime() * speed) * AngleTo(heading));
}

void Figure::TurnTowards(Vector2 point, float speed) {
    // At the point itself there is no direction, and the angle would come out as 0 and turn the
    // figure's back.
    if (const Vector2 way = point - Object().Position(); way != Vector2(0.0f)) {
        TurnTowards(CalculateAngle(way), speed);
    }
}

void Figure::ApplyView() {
    const Vector2 mirror{_isMirrored ? -1.0f : 1.0f, 1.0f};
    Object().SetLocalScale(mirror);
    Object().Visit([this](SceneObject& part) {
        if (auto* layer = part.GetBehaviour<FigureLayer>()) {
            layer->SetView(_view);
        }
    });
    for (const Placement& placement : _placements) {
        placement.part->SetLocalPosition(placement.positions[static_cast<std::size_t>(_view)]);
    }
    if (_held) {
        // Mirrored back, so that a price on it stays readable; and behind the body when the back is turned.
        _held->SetLocalScale(mirror);
        _view == EFigureView::Back ? _held->SetAsFirstSibling() : _held->SetAsLastSibling();
    }
}

} // namespace Pellory
