#pragma once

#include <source_location>
#include <stdexcept>
#include <string>

#include "game/pellory.h"

namespace Pellory {

/// A double was asked something for which it has no fixed answer.
class NotImplementedError final : public std::logic_error {
public:
    using logic_error::logic_error;
};

[[noreturn]] inline void NotImplemented(std::source_location caller = std::source_location::current()) {
    throw NotImplementedError(std::string("Not implemented: ") + caller.function_name());
}

} // namespace Pellory
