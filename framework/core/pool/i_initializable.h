#pragma once

#include "framework/core/injection/i_service_provider.h"

namespace Orvane::inline PoolDomain {

/// An object made outside the container that fetches its own services, once.
class IInitializable {
public:
    virtual ~IInitializable() = default;

    virtual void Initialize(IServiceProvider& serviceProvider) = 0;
};

} // namespace Orvane::inline PoolDomain
