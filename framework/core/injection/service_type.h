#pragma once

#include <tuple>
#include <type_traits>

#include "engine/scene/engine.h"
#include "framework/core/injection/i_service_provider.h"

namespace Orvane::inline DependencyInjection {

/// What the container can do with one implementation class, read from the members that needs.h describes.
struct ServiceType {
    TypeId id = nullptr;
    /// Null for a class that only comes as a ready instance.
    void* (*create)(IServiceProvider& services) = nullptr;
    /// Null for what the container does not own: ready instances, and behaviours, which belong to the scene.
    void (*destroy)(void* instance) = nullptr;
    void (*inject)(void* instance, IServiceProvider& services) = nullptr;
    void (*initialize)(void* instance, IServiceProvider& services) = nullptr;
    void (*shutdown)(void* instance) = nullptr;
};

/// The scene object of a service that is a behaviour, named after its class.
SceneObject& CreateServiceObject(IServiceProvider& services, TypeId type);

template <class T, class... Parameters>
T* ConstructService([[maybe_unused]] IServiceProvider& services, Needs<Parameters...>) {
    // Braces, unlike parentheses, evaluate left to right, and that order decides which service is made first.
    return new T{services.Resolve<Parameters>()...};
}

/// An Initialization that takes plain values belongs to the class's own contract, and is not the container's to call.
template <class Result, class Class, class... Parameters>
constexpr bool TakesOnlyServices(Result (Class::*)(Parameters...)) {
    return ((std::is_pointer_v<Parameters> || std::is_reference_v<Parameters>)&&...);
}

template <class T>
constexpr ServiceType DescribeInstance() {
    ServiceType type{TypeOf<T>()};
    if constexpr (requires(T & service) { service.Injected(); }) {
        type.inject = [](void* instance, IServiceProvider& services) {
            std::apply([&](auto&... properties) { services.SetProperties(properties...); },
                       static_cast<T*>(instance)->Injected());
        };
    }
    if constexpr (requires { &T::Initialization; }) {
        if constexpr (TakesOnlyServices(&T::Initialization)) {
            type.initialize = [](void* instance, IServiceProvider& services) {
                services.InvokeInitMethod(*static_cast<T*>(instance), &T::Initialization);
            };
        }
    }
    return type;
}

template <class T>
constexpr ServiceType DescribeService() {
    ServiceType type = DescribeInstance<T>();
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        type.create = [](IServiceProvider& services) -> void* {
            return &CreateServiceObject(services, TypeOf<T>()).template AddBehaviour<T>();
        };
    } else {
        type.create = [](IServiceProvider& services) -> void* {
            if constexpr (requires { typename T::Dependencies; }) {
                return ConstructService<T>(services, typename T::Dependencies());
            } else {
                return new T();
            }
        };
        type.destroy = [](void* instance) { delete static_cast<T*>(instance); };
        if constexpr (requires(T & service) { service.Shutdown(); }) {
            type.shutdown = [](void* instance) { static_cast<T*>(instance)->Shutdown(); };
        }
    }
    return type;
}

/// Turns a pointer to a T into a pointer to its base I, which may lie at another address.
using ServiceCast = void* (*)(void* instance);

template <class I, class T>
void* CastService(void* instance) {
    return const_cast<std::remove_const_t<I>*>(static_cast<I*>(static_cast<T*>(instance)));
}

} // namespace Orvane::inline DependencyInjection
