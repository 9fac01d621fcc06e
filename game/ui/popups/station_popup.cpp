#include "game/ui/popups/station_popup.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/rect_transform.h"

namespace Pellory {

namespace {

constexpr float SIDE_MARGIN = 20.0f;
/// The header and the footer, which stay readable.
constexpr float TOP_MARGIN = 170.0f;
constexpr float BOTTOM_MARGIN = 230.0f;
/// The panel's height includes its lower tail, but not the upper one.
constexpr float TAIL = 36.0f;
/// The tail keeps clear of the panel's round corners.
constexpr float CORNER = 70.0f;
/// From the point above a station's icon to the same distance below it, in world units.
constexpr Vector2 TO_UNDERSIDE{0.0f, -1.4f};

} // namespace

void StationPopup::Configure(const JsonView&) {
    _root = Part<RectTransform>("panel");
    _indicator = Part<RectTransform>("indicator");
    _upperIndicator = Part<RectTransform>("upperIndicator");
}

void StationPopup::OnInitialized() {
    BaseScreenItem::OnInitialized();
    _canvas = &GetEngine().GetSystem<CanvasSystem>();
    Part<Button>("closeButton")->Clicked.Add({this, &StationPopup::CloseScreen});
    SetUpdating(true, EUpdatePhase::Late);
}

void StationPopup::CloseScreen() {
    if (!_tutorialBlockClosing) {
        CloseSelf();
    }
}

void StationPopup::Follow(Vector2 worldPoint) {
    _lastPoint = worldPoint;
    Place();
}

void StationPopup::Place() {
    const Vector2 size = _root->Size();
    const Rect screen = _canvas->Area();
    const Vector2 station = _canvas->WorldToCanvas(_lastPoint);

    const float highest = screen.max.y - TOP_MARGIN - size.y;
    const bool fitsAbove = station.y <= highest;
    const float bottom = fitsAbove ? station.y : _canvas->WorldToCanvas(_lastPoint + TO_UNDERSIDE).y - TAIL - size.y;
    const float limit = screen.max.x - size.x / 2.0f - SIDE_MARGIN;
    const Vector2 place(std::clamp(station.x, -limit, limit),
                        std::clamp(bottom, screen.min.y + BOTTOM_MARGIN, highest));
    _root->SetCanvasPosition(place);

    _indicator->SetActive(fitsAbove);
    _upperIndicator->SetActive(!fitsAbove);
    RectTransform& tail = fitsAbove ? *_indicator : *_upperIndicator;
    const float reach = size.x / 2.0f - CORNER;
    tail.SetAnchoredPosition({std::clamp(station.x - place.x, -reach, reach), tail.AnchoredPosition().y});
}

} // namespace Pellory
