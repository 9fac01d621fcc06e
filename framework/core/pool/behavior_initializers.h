#pragma once

#include "framework/core/injection/i_service_provider.h"
#include "framework/core/pool/i_behavior_initializer.h"

namespace Orvane {
class Behaviour;
} // namespace Orvane

namespace Orvane::inline PoolDomain {

/// Base of the initialisers, which differ in the kinds of behaviour they serve.
class BehaviorInitializer : public IBehaviorInitializer {
public:
    using Dependencies = Needs<IServiceProvider&>;
    explicit BehaviorInitializer(IServiceProvider& serviceProvider) : _serviceProvider(serviceProvider) {}

    void InitializeBehavior(SceneObject& copy) final;

protected:
    /// Each says whether the behaviour was of its kind.
    bool TryInitialize(Behaviour& behavior) const;
    bool TryInject(Behaviour& behavior) const;

private:
    virtual bool Serve(Behaviour& behavior) const = 0;

    IServiceProvider& _serviceProvider;
};

/// Serves an IInitializable, or else an Injectable.
class CompondInitializer final : public BehaviorInitializer {
    using BehaviorInitializer::BehaviorInitializer;

    bool Serve(Behaviour& behavior) const override { return TryInitialize(behavior) || TryInject(behavior); }
};

/// Serves only an Injectable.
class InjectInitializer final : public BehaviorInitializer {
    using BehaviorInitializer::BehaviorInitializer;

    bool Serve(Behaviour& behavior) const override { return TryInject(behavior); }
};

/// Serves only an IInitializable.
class LocatorInitializer final : public BehaviorInitializer {
    using BehaviorInitializer::BehaviorInitializer;

    bool Serve(Behaviour& behavior) const override { return TryInitialize(behavior); }
};

} // namespace Orvane::inline PoolDomain
