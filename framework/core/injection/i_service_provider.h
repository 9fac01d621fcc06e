#pragma once

#include <tuple>
#include <type_traits>

#include "framework/core/injection/needs.h"
#include "framework/core/injection/type_id.h"

namespace Orvane::inline DependencyInjection {

/// Finds services by the exact type they were registered under.
class IServiceProvider {
public:
    virtual ~IServiceProvider() = default;

    /// Null when nothing is registered. A transient is new on each call, and lives as long as the container.
    virtual void* GetService(TypeId serviceType) = 0;

    template <class T>
    T* GetService() {
        return static_cast<T*>(GetService(TypeOf<T>()));
    }

    /// Throws when nothing is registered.
    template <class T>
    T& GetRequiredService() {
        return *static_cast<T*>(Require(TypeOf<T>()));
    }

    /// Points each of the given pointers at its service; one whose type is not registered keeps its value.
    template <class... T>
    void SetProperties(T*&... properties) {
        (SetProperty(properties), ...);
    }

    /// The value of a parameter of type `T&` (required) or `T*` (optional).
    template <class Parameter>
    Parameter Resolve() {
        if constexpr (std::is_pointer_v<Parameter>) {
            return GetService<std::remove_pointer_t<Parameter>>();
        } else {
            static_assert(std::is_reference_v<Parameter>, "Take services by reference or by pointer");
            return GetRequiredService<std::remove_reference_t<Parameter>>();
        }
    }

    /// Calls a method with a service for each of its parameters.
    template <class Instance, class Result, class Class, class... Parameters>
    void InvokeInitMethod(Instance& instance, Result (Class::*method)(Parameters...)) {
        static_cast<void>((instance.*method)(Resolve<Parameters>()...));
    }

private:
    void* Require(TypeId serviceType);

    template <class T>
    void SetProperty(T*& property) {
        if (T* service = GetService<T>()) {
            property = service;
        }
    }
};

} // namespace Orvane::inline DependencyInjection
