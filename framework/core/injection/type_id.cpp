#include "framework/core/injection/type_id.h"

namespace Orvane::inline DependencyInjection {

std::string_view TypeInfo::Name() const {
    constexpr std::string_view MARKER = "T = ";
    std::string_view name = signature;
    name.remove_prefix(name.find(MARKER) + MARKER.size());
    name.remove_suffix(1);
    return name;
}

} // namespace Orvane::inline DependencyInjection
