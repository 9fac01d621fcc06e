#pragma once

#include "framework/core/injection/i_service_provider.h"

namespace Orvane::inline PoolDomain {

/// A pooled behaviour whose services are handed to it, once.
class IInjectableBehavior {
public:
    virtual ~IInjectableBehavior() = default;

    virtual void InvokeInit(IServiceProvider& serviceProvider) = 0;
};

/// Base of a pooled behaviour whose public `Initialize` names the services it wants as its parameters.
template <class Self>
class Injectable : public IInjectableBehavior {
public:
    void InvokeInit(IServiceProvider& serviceProvider) final {
        serviceProvider.InvokeInitMethod(static_cast<Self&>(*this), &Self::Initialize);
    }
};

} // namespace Orvane::inline PoolDomain
