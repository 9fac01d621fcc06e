#pragma once

#include <unordered_map>
#include <vector>

#include "framework/core/injection/service_type.h"

namespace Orvane::inline DependencyInjection {

/// The services that exist so far, and the owner of all that the container made. It never makes a singleton itself.
class ServiceProvider final : public IServiceProvider {
public:
    ServiceProvider() = default;
    ServiceProvider(const ServiceProvider&) = delete;
    /// Destroys the newest service first, so each outlives those that took it as a constructor parameter.
    ~ServiceProvider() override;

    using IServiceProvider::GetService;
    void* GetService(TypeId serviceType) override;

    /// The first registration of a type wins.
    void SetSingletonService(TypeId injectType, void* serviceObject);
    void SetTransientService(TypeId injectType, const ServiceType& mainType, ServiceCast cast);

    /// Makes an instance with parameters from `services`, and keeps it.
    void* Create(const ServiceType& type, IServiceProvider& services);
    /// Calls each Shutdown once, oldest service first.
    void Shutdown();

private:
    struct Transient {
        ServiceType type;
        ServiceCast cast;
    };

    struct Owned {
        ServiceType type;
        void* instance;
    };

    void* CreateTransient(const Transient& transient);

    std::unordered_map<TypeId, void*> _singletonLocator;
    std::unordered_map<TypeId, Transient> _transienTable;
    std::vector<Owned> _owned;
};

} // namespace Orvane::inline DependencyInjection
