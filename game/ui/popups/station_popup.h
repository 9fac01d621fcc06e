#pragma once

#include "framework/presentation/ui/base_screen_item.h"
#include "game/pellory.h"

namespace Orvane {
class CanvasSystem;
class RectTransform;
} // namespace Orvane

namespace Pellory {

/// A speech bubble that follows a station. It keeps within the screen while its tail goes on pointing at the station.
class StationPopup : public BaseScreenItem {
public:
    bool HasBlackScreen() const override { return false; }
    void OnInitialized() override;

    bool TutorialBlockClosing() const { return _tutorialBlockClosing; }
    void SetTutorialBlockClosing(bool isBlocked) { _tutorialBlockClosing = isBlocked; }
    /// Does nothing while a tutorial holds the popup open.
    void CloseScreen();
    /// The bubble with its tail.
    SceneObject& Panel() const { return *Part("panel"); }

protected:
    void Configure(const JsonView& settings) override;
    Vector2 LastPoint() const { return _lastPoint; }
    void Follow(Vector2 worldPoint);

private:
    void LateUpdate() override { Place(); }
    void Place();

    CanvasSystem* _canvas = nullptr;
    RectTransform* _root = nullptr;
    RectTransform* _indicator = nullptr;
    RectTransform* _upperIndicator = nullptr;
    Vector2 _lastPoint{0.0f};
    bool _tutorialBlockClosing = false;
};

} // namespace Pellory
