#include "framework/core/injection/service_provider.h"

#include <stdexcept>
#include <utility>

#include "engine/base/log.h"

namespace Orvane::inline DependencyInjection {

ServiceProvider::~ServiceProvider() {
    Shutdown();
    // From here on a look-up could only find something half gone.
    _singletonLocator.clear();
    _transienTable.clear();
    for (auto owned = _owned.rbegin(); owned != _owned.rend(); ++owned) {
        owned->type.destroy(owned->instance);
    }
}

void* ServiceProvider::GetService(TypeId serviceType) {
    if (const auto singleton = _singletonLocator.find(serviceType); singleton != _singletonLocator.end()) {
        return singleton->second;
    }
    const auto transient = _transienTable.find(serviceType);
    return transient != _transienTable.end() ? CreateTransient(transient->second) : nullptr;
}

void ServiceProvider::SetSingletonService(TypeId injectType, void* serviceObject) {
    _singletonLocator.try_emplace(injectType, serviceObject);
}

void ServiceProvider::SetTransientService(TypeId injectType, const ServiceType& mainType, ServiceCast cast) {
    if (!_transienTable.try_emplace(injectType, Transient{mainType, cast}).second) {
        throw std::invalid_argument(fmt::format("{} is already registered", injectType->Name()));
    }
}

void* ServiceProvider::Create(const ServiceType& type, IServiceProvider& services) {
    void* instance = type.create(services);
    if (type.destroy) {
        _owned.push_back({type, instance});
    }
    return instance;
}

void ServiceProvider::Shutdown() {
    for (std::size_t i = 0; i < _owned.size(); ++i) {
        if (const auto shutdown = std::exchange(_owned[i].type.shutdown, nullptr)) {
            try {
                shutdown(_owned[i].instance);
            } catch (...) {
                Log::Exception(std::current_exception());
            }
        }
    }
}

void* ServiceProvider::CreateTransient(const Transient& transient) {
    const ServiceType& type = transient.type;
    try {
        void* instance = Create(type, *this);
        if (type.inject) {
            type.inject(instance, *this);
        }
        // A behaviour has no constructor parameters; Initialization stands in for them.
        const bool isBehaviour = type.destroy == nullptr;
        if (isBehaviour && type.initialize) {
            type.initialize(instance, *this);
        }
        return transient.cast(instance);
    } catch (const std::exception& error) {
        Log::Error("Error in :{}, by message: Exception in CreateInstance method, {}", type.id->Name(), error.what());
        return nullptr;
    }
}

} // namespace Orvane::inline DependencyInjection
