#pragma once

namespace Orvane {
class SceneObject;
} // namespace Orvane

namespace Orvane::inline UIDomain {

/// The shape of the screen. Aspects are width over height.
class IAspectRatio {
public:
    virtual ~IAspectRatio() = default;

    virtual float BaseAspect() const = 0;
    virtual float TopSideSafeAreaOffset() const = 0;
    virtual float CurrentAspect() const = 0;
    /// On a screen narrower than the base, narrows the object's aspect ratio to match.
    virtual void AdjustAspect(SceneObject& gameObject) = 0;
};

} // namespace Orvane::inline UIDomain
