#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/base/delegate.h"
#include "engine/base/task.h"
#include "framework/core/injection/service_provider.h"

namespace Orvane::inline DependencyInjection {

/// Singletons whose constructors ask for one another.
class CircleDependencyException : public std::logic_error {
public:
    CircleDependencyException(TypeId mainType, TypeId argType);
};

/// The container: register everything, build once, and keep it for the whole run, since it owns the services.
/// Every pass of the build follows the order of registration.
class ServiceCollection final : private IServiceProvider, public Trackable {
public:
    template <class T>
    using LoadingMethod = Task<> (T::*)();

    /// `extraLoading` runs once the loading steps of all services have finished.
    explicit ServiceCollection(std::function<Task<>()> extraLoading = nullptr);

    /// A class registered under several interfaces is made once, as its first registration describes it.
    /// Registering an interface twice throws.
    template <class I, class T = I>
    void AddSingleton() {
        Add(TypeOf<I>(), &CastService<I, T>, {DescribeService<T>()});
    }

    template <class I, class T = I>
    void AddSingleton(LoadingMethod<std::type_identity_t<T>> loading) {
        Add(TypeOf<I>(), &CastService<I, T>, {DescribeService<T>(), nullptr, Bind<T>(loading)});
    }

    /// A ready instance stays its owner's, but is injected and initialised like the others.
    template <class I, class T = I>
    void AddSingleton(std::type_identity_t<T>& instance) {
        Add(TypeOf<I>(), &CastService<I, T>, {DescribeInstance<T>(), Erase(instance)});
    }

    template <class I, class T = I>
    void AddSingleton(std::type_identity_t<T>& instance, LoadingMethod<std::type_identity_t<T>> loading) {
        Add(TypeOf<I>(), &CastService<I, T>, {DescribeInstance<T>(), Erase(instance), Bind<T>(loading)});
    }

    template <class I, class T = I>
    void AddTransient() {
        _serviceProvider.SetTransientService(TypeOf<I>(), DescribeService<T>(), &CastService<I, T>);
    }

    template <class I>
    bool Contains() const {
        return FindRegistration(TypeOf<I>()) != nullptr;
    }

    /// Creates all, injects all, awaits all loading steps together, initialises all, then calls `onDone`.
    /// The first error fails the task and ends the build there.
    Task<> Build(Action<IServiceProvider&> onDone = nullptr);

    IServiceProvider& Provider() { return _serviceProvider; }

    /// Lets the services finish, the forced save among them, while everything still exists. To end a run, call this,
    /// then destroy the scene, whose objects still use the services, and then the collection.
    void Shutdown() { _serviceProvider.Shutdown(); }

private:
    struct ServiceItem {
        ServiceType type;
        void* instance = nullptr;
        std::function<Task<>(void*)> loading = nullptr;
    };

    struct Registration {
        TypeId abstraction;
        ServiceCast cast;
        ServiceItem* item;
    };

    template <class T>
    static void* Erase(T& instance) {
        return const_cast<std::remove_const_t<T>*>(&instance);
    }

    template <class T>
    static std::function<Task<>(void*)> Bind(LoadingMethod<T> loading) {
        return [loading](void* instance) { return (static_cast<T*>(instance)->*loading)(); };
    }

    /// What constructors and Initialization methods draw on: singletons only, made on demand.
    void* GetService(TypeId serviceType) override;

    void Add(TypeId abstraction, ServiceCast cast, ServiceItem item);
    const Registration* FindRegistration(TypeId abstraction) const;
    void* ResolveSingletonService(const Registration& registration);

    std::deque<ServiceItem> _mainTypeTable;
    std::vector<Registration> _abstractionToMainTable;
    std::vector<const ServiceItem*> _dependencyHistory;
    std::function<Task<>()> _extraLoading;
    ServiceProvider _serviceProvider;
};

} // namespace Orvane::inline DependencyInjection
