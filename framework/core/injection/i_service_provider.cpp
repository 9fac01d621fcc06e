/*
 * Turns a null result of GetService into an exception that names the missing type, so callers of
 * Require need no null check.
 */
#include "framework/core/injection/i_service_provider.h"

#include <stdexcept>

#include <fmt/core.h>

namespace Orvane::inline DependencyInjection {

void* IServiceProvider::Require(TypeId serviceType) {
    void* service = GetService(serviceType);
    if (!service) {
        throw std::logic_error(fmt::format("There is no service of type {}", serviceType->Name()));
    }
    return service;
}

} // namespace Orvane::inline DependencyInjection
