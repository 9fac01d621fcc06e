#pragma once

namespace Orvane {
class Camera;
} // namespace Orvane

namespace Orvane::inline UIDomain {

/// The upkeep of the screen system.
class IUIOperation {
public:
    virtual ~IUIOperation() = default;

    virtual void LockAllInputs(bool isLockBack) = 0;
    virtual void UnlockAllInputs(bool isUnlockBack) = 0;
    virtual void ChangeCanvasCamera(Camera* newCamera) = 0;
    /// Call it once a frame: it serves the back key.
    virtual void SystemUpdate() = 0;
};

} // namespace Orvane::inline UIDomain
