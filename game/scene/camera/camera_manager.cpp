/*
 * Drives the main camera's size and height from events and a per-frame task. Loading a level
 * places the camera and registers UpdateCamera; closing it unregisters the task and cancels the
 * zoom. Drags, flicks and the wheel only move _targetPosition, and UpdateCamera eases the camera
 * towards it within the level's bounds. Size changes go through ApplySize, which combines window
 * shape, level offset and zoom.
 */
#include "game/scene/camera/camera_manager.h"

#include <algorithm>
#include <utility>

#include "engine/animation/tween.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "game/data/common/event_extension.h"
#include "game/data/config/retaurant_configuration.h"
#include "game/scene/camera/camera_orthographic_size_controler.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_restaurants_service.h"

namespace Pellory {
namespace {

constexpr float ZOOM_FACTOR = 1.15f;
constexpr float ZOOM_DELAY = 0.5f;
constexpr float ZOOM_SECONDS = 2.0f;
constexpr float DERAG_MOVE_CLAPM = 20.0f;
constexpr float SMALLEST_FLICK = 0.1f;
constexpr float FLICK_FRAMES = 3.0f;
constexpr float FLICK_SECONDS = 0.5f;
constexpr float WHEEL_STEP = 1.6f;

} // namespace

void CameraManager::Configure(const JsonView& settings) {
    settings.Read("lerpSpeed", _normalLerpSpeed);
}

void CameraManager::Initialization(IUpdateTask& updateTask, IScreenStack& screen, IEvent& eventSystem,
                                   IRestaurantsService& restaurantsService, ILevelService& levelService) {
    _updateTask = &updateTask;
    _screen = &screen;
    _event = &eventSystem;
    _restaurantsService = &restaurantsService;
    _levelService = &levelService;

    _input = &GetEngine().GetSystem<Input>();
    Renderer& renderer = GetEngine().GetSystem<Renderer>();
    _mainCamera = &renderer.MainCamera();
    renderer.ScreenResized.Add({this, &CameraManager::ApplySize});

    ListenToEvent<EEventType::OnStartDrag>(*_event, {this, &CameraManager::OnStartDrag});
    ListenToEvent<EEventType::OnEndDrag>(*_event, {this, &CameraManager::OnEndDrag});
    ListenToEvent<EEventType::OnDrag>(*_event, {this, &CameraManager::OnDrag});
    ListenToEvent<EEventType::OnLoadLevelDone>(*_event, {this, &CameraManager::OnLoadLevelDone});
    ListenToEvent<EEventType::OnLevelClose>(*_event, {this, &CameraManager::OnLevelClose});
    ListenToEvent<EEventType::OnResturantSetuped>(*_event, {this, &CameraManager::OnResturantSetuped});
    // Comes last because ApplySize needs the camera and the level service.
    SetZoom(ZOOM_FACTOR);
}

void CameraManager::SetZoom(float factor) {
    _zoom = factor;
    ApplySize();
}

void CameraManager::ApplySize() {
    const float ratio = 1.0f / _mainCamera->Aspect();
    // A 1:2 portrait window has ratio 2 and size 2 * 5.512 = 11.024. Any ratio below 1.77 gives
    // 9.756 and takes the tablet offset.
    float size = CameraOrthographicSizeControler::Calculate(ratio);
    if (const RetaurantConfiguration* level = _levelService->CurrentLevelConfigurationData()) {
        const bool isTablet = ratio < CameraOrthographicSizeControler::FULL_HD_ASPECT_RATIO;
        size += isTablet ? level->CameraScaleOffestTablet() : level->CameraScaleOffestMobile();
    }
    _mainCamera->SetOrthographicSize(size * _zoom);
}

void CameraManager::OnLoadLevelDone() {
    _targetPosition = _restaurantsService->CameraInitialYPosition();
    _mainCamera->Object().SetPosition({0.0f, _targetPosition});
    _updateTask->RegisterUpdateTask({this, &CameraManager::UpdateCamera});
    SetZoom(ZOOM_FACTOR);
}

void CameraManager::OnResturantSetuped() {
    _isOrthographicSizeChanging = true;
    // The zoom runs from 1.15 to 1 and ends about 2.5 seconds after this call, delay included;
    // UpdateCamera holds still until then.
    Tween::Value(Object(), _zoom, 1.0f, ZOOM_SECONDS, {this, &CameraManager::SetZoom},
                 {.delay = ZOOM_DELAY, .onComplete = {this, &CameraManager::OnZoomDone}});
}

void CameraManager::OnZoomDone() {
    _isOrthographicSizeChanging = false;
    BroadcastEvent<EEventType::OnCameraSetupComplete>(*_event);
}

void CameraManager::OnLevelClose() {
    _updateTask->UnRegisterUpdateTask({this, &CameraManager::UpdateCamera});
    Tween::Cancel(Object());
    // A cancelled zoom may not reach OnZoomDone, and a flag left set would keep scrolling locked.
    _isOrthographicSizeChanging = false;
}

void CameraManager::UpdateCamera() {
    // The bounds keep the view's edges inside the level. With limits -10 and 30 and a visible
    // height of 20, the centre may move from 0 to 20. A level no taller than the view leaves no
    // room, and the camera stays put.
    const float lowest = _restaurantsService->CameraMinPosition().y + VisibleHeight() / 2.0f;
    const float highest = _restaurantsService->CameraMaxPosition().y - VisibleHeight() / 2.0f;
    if (_isOrthographicSizeChanging || _screen->OpenScreenCount() > 1 || lowest >= highest) {
        return;
    }
    if (const float notches = _input->Wheel(); notches != 0.0f) {
        // A drag may have left the target far outside the bounds. Clamping it first lets a notch
        // act at once: with a highest of 20 and a target of 35, one notch down gives 18.4, not
        // 33.4.
        _targetPosition = std::clamp(_targetPosition, lowest, highest) + notches * WHEEL_STEP;
    }
    // At 60 frames a second and speed 10, each frame closes about a sixth of the gap. Clamp01
    // stops a long frame from overshooting the target.
    const float height = std::lerp(Height(), _targetPosition, Clamp01(DeltaTime() * _normalLerpSpeed));
    _mainCamera->Object().SetPosition({0.0f, std::clamp(height, lowest, highest)});
}

void CameraManager::OnStartDrag(Vector2 touch) {
    // A drag that begins on a screen above the head-up display belongs to that screen, even after it closes.
    _isDragging = _screen->OpenScreenCount() <= 1;
    if (!_isDragging) {
        return;
    }
    _startMousePositionY = Pull(touch);
    _lastMousePositionY = _startMousePositionY;
    _startTouchCameraPositionY = Height();
}

void CameraManager::OnDrag(Vector2 touch) {
    if (!_isDragging) {
        return;
    }
    _lastMousePositionY = Pull(touch);
    // Measured from the start of the drag, not from the last event: a pull from 4 to 7 with the
    // camera at 10 gives 13.
    _targetPosition = _lastMousePositionY - _startMousePositionY + _startTouchCameraPositionY;
}

void CameraManager::OnEndDrag(Vector2 touch) {
    // Ends the drag and ignores the release of one that OnStartDrag turned away.
    if (!std::exchange(_isDragging, false)) {
        return;
    }
    const float lastStep = Pull(touch) - _lastMousePositionY;
    if (std::abs(lastStep) > SMALLEST_FLICK) {
        // A last step of 0.5 at 60 frames a second gives 0.5 / 0.05 = 10 units a second, so the
        // target lands 5 units away. The clamp limits a flick to 10 units.
        const float speed = std::clamp(lastStep / (DeltaTime() * FLICK_FRAMES), -DERAG_MOVE_CLAPM, DERAG_MOVE_CLAPM);
        _targetPosition = Height() + speed * FLICK_SECONDS;
    }
}

float CameraManager::Height() const {
    return _mainCamera->Object().Position().y;
}

float CameraManager::VisibleHeight() const {
    return 2.0f * _mainCamera->OrthographicSize();
}

float CameraManager::Pull(Vector2 touch) const {
    // Screen points count downwards, so dragging down brings what is above into view.
    return VisibleHeight() * touch.y / _mainCamera->ScreenSize().y;
}

} // namespace Pellory
