#pragma once

#include "framework/core/injection/i_service_provider.h"

namespace Orvane::inline UIDomain {

/// An object made outside the container that still takes services from it.
class IInjectable {
public:
    virtual ~IInjectable() = default;

    /// Typically `services.SetProperties(_audio, _currency);`
    virtual void InjectProperties(IServiceProvider& services) = 0;
};

/// Fills the properties of each new screen.
class IDependencyInjector {
public:
    virtual ~IDependencyInjector() = default;

    virtual void Inject(IInjectable& elementBuffer) = 0;
};

} // namespace Orvane::inline UIDomain
