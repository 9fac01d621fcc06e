#include "framework/core/pool/behavior_initializers.h"

#include "engine/scene/behaviour.h"
#include "framework/core/pool/i_initializable.h"
#include "framework/core/pool/injectable.h"

namespace Orvane::inline PoolDomain {

void BehaviorInitializer::InitializeBehavior(SceneObject& copy) {
    // By index, since a behaviour may add another as it is initialised.
    for (std::size_t i = 0; i < copy.Behaviours().size(); ++i) {
        Serve(*copy.Behaviours()[i]);
    }
}

bool BehaviorInitializer::TryInitialize(Behaviour& behavior) const {
    auto* initializable = dynamic_cast<IInitializable*>(&behavior);
    if (initializable) {
        initializable->Initialize(_serviceProvider);
    }
    return initializable != nullptr;
}

bool BehaviorInitializer::TryInject(Behaviour& behavior) const {
    auto* injectable = dynamic_cast<IInjectableBehavior*>(&behavior);
    if (injectable) {
        injectable->InvokeInit(_serviceProvider);
    }
    return injectable != nullptr;
}

} // namespace Orvane::inline PoolDomain
