/*
 * Passes the service provider to an object made outside the container, which then picks its own
 * services from it.
 */
#pragma once

#include "framework/presentation/ui/i_dependency_injector.h"

namespace Orvane::inline UIDomain {

/// Fills properties from the container.
class DefaultDependencyInjector final : public IDependencyInjector {
public:
    explicit DefaultDependencyInjector(IServiceProvider& serviceProvider) : _serviceProvider(serviceProvider) {}

    void Inject(IInjectable& elementBuffer) override { elementBuffer.InjectProperties(_serviceProvider); }

private:
    // Not owned, so the provider has to outlive this injector.
    IServiceProvider& _serviceProvider;
};

} // namespace Orvane::inline UIDomain
