#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Orvane {

/// One named value of an analytics event. The name is borrowed for the length of the call.
struct EventParameter {
    std::string_view name;
    std::variant<std::string, std::int64_t, double> value;
};

using EventParameters = std::span<const EventParameter>;

} // namespace Orvane
