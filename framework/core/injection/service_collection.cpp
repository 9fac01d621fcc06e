#include "framework/core/injection/service_collection.h"

#include <algorithm>

#include <fmt/core.h>

namespace Orvane::inline DependencyInjection {

CircleDependencyException::CircleDependencyException(TypeId mainType, TypeId argType)
    : std::logic_error(fmt::format("There are circle dependency reference between type {} & {}", mainType->Name(),
                                   argType->Name())) {}

ServiceCollection::ServiceCollection(std::function<Task<>()> extraLoading) : _extraLoading(std::move(extraLoading)) {
    AddSingleton<DependencyInjection::IServiceProvider>(_serviceProvider);
}

Task<> ServiceCollection::Build(Action<IServiceProvider&> onDone) {
    for (const Registration& registration : _abstractionToMainTable) {
        _serviceProvider.SetSingletonService(registration.abstraction, ResolveSingletonService(registration));
    }
    for (const ServiceItem& item : _mainTypeTable) {
        if (item.type.inject) {
            item.type.inject(item.instance, _serviceProvider);
        }
    }

    std::vector<Task<>> steps;
    for (const ServiceItem& item : _mainTypeTable) {
        if (item.loading) {
            steps.push_back(item.loading(item.instance));
        }
    }
    const Task<> loading = WhenAll(std::move(steps));
    co_await loading;
    if (_extraLoading) {
        co_await _extraLoading();
    }

    for (const ServiceItem& item : _mainTypeTable) {
        if (item.type.initialize) {
            item.type.initialize(item.instance, *this);
        }
    }
    onDone(_serviceProvider);
}

void* ServiceCollection::GetService(TypeId serviceType) {
    const Registration* registration = FindRegistration(serviceType);
    return registration ? ResolveSingletonService(*registration) : nullptr;
}

void ServiceCollection::Add(TypeId abstraction, ServiceCast cast, ServiceItem item) {
    if (FindRegistration(abstraction)) {
        throw std::invalid_argument(fmt::format("{} is already registered", abstraction->Name()));
    }
    const auto known =
        std::ranges::find(_mainTypeTable, item.type.id, [](const ServiceItem& other) { return other.type.id; });
    ServiceItem& shared = known != _mainTypeTable.end() ? *known : _mainTypeTable.emplace_back(std::move(item));
    _abstractionToMainTable.push_back({abstraction, cast, &shared});
}

const ServiceCollection::Registration* ServiceCollection::FindRegistration(TypeId abstraction) const {
    const auto found = std::ranges::find(_abstractionToMainTable, abstraction, &Registration::abstraction);
    return found != _abstractionToMainTable.end() ? &*found : nullptr;
}

void* ServiceCollection::ResolveSingletonService(const Registration& registration) {
    ServiceItem& item = *registration.item;
    if (!item.instance) {
        if (std::ranges::find(_dependencyHistory, &item) != _dependencyHistory.end()) {
            throw CircleDependencyException(_dependencyHistory.front()->type.id, registration.abstraction);
        }
        _dependencyHistory.push_back(&item);
        item.instance = _serviceProvider.Create(item.type, *this);
        _dependencyHistory.pop_back();
        _serviceProvider.SetSingletonService(registration.abstraction, registration.cast(item.instance));
    }
    return registration.cast(item.instance);
}

} // namespace Orvane::inline DependencyInjection
