#pragma once

namespace Orvane {
class SceneObject;
} // namespace Orvane

namespace Orvane::inline PoolDomain {

/// Gives the behaviours on the root of a new pooled copy their services.
class IBehaviorInitializer {
public:
    virtual ~IBehaviorInitializer() = default;

    virtual void InitializeBehavior(SceneObject& copy) = 0;
};

} // namespace Orvane::inline PoolDomain
