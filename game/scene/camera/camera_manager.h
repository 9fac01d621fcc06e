#pragma once

#include "engine/scene/behaviour.h"
#include "framework/core/event/i_event.h"
#include "framework/core/task/i_update_task.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "game/pellory.h"

namespace Orvane {
class Camera;
class Input;
} // namespace Orvane

namespace Pellory {

class ILevelService;
class IRestaurantsService;

/// Fits the view to the window, zooms in on a restaurant that opens, and scrolls a tall one by drag or wheel.
class CameraManager final : public Behaviour {
public:
    void Initialization(IUpdateTask& updateTask, IScreenStack& screen, IEvent& eventSystem,
                        IRestaurantsService& restaurantsService, ILevelService& levelService);

private:
    void Configure(const JsonView& settings) override;
    void OnLoadLevelDone();
    void OnResturantSetuped();
    void OnZoomDone();
    void OnLevelClose();
    void OnStartDrag(Vector2 touch);
    void OnDrag(Vector2 touch);
    void OnEndDrag(Vector2 touch);
    void UpdateCamera();

    /// 1 is fully zoomed in.
    void SetZoom(float factor);
    void ApplySize();
    float Height() const;
    float VisibleHeight() const;
    /// How far a pointer at `touch` has pulled the view, in world units.
    float Pull(Vector2 touch) const;

    Camera* _mainCamera = nullptr;
    const Input* _input = nullptr;
    IEvent* _event = nullptr;
    ILevelService* _levelService = nullptr;
    IRestaurantsService* _restaurantsService = nullptr;
    IScreenStack* _screen = nullptr;
    IUpdateTask* _updateTask = nullptr;

    float _normalLerpSpeed = 10.0f;
    float _zoom = 1.0f;
    bool _isOrthographicSizeChanging = false;
    /// The pointer went down on the restaurant, not on a screen above it.
    bool _isDragging = false;
    float _targetPosition = 0.0f;
    float _startMousePositionY = 0.0f;
    float _startTouchCameraPositionY = 0.0f;
    float _lastMousePositionY = 0.0f;
};

} // namespace Pellory
