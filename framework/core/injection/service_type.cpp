#include "framework/core/injection/service_type.h"

#include <string>

namespace Orvane::inline DependencyInjection {

SceneObject& CreateServiceObject(IServiceProvider& services, TypeId type) {
    const std::string_view fullName = type->Name();
    return services.GetRequiredService<Engine>().CreateObject(std::string(fullName.substr(fullName.rfind(':') + 1)));
}

} // namespace Orvane::inline DependencyInjection
