#pragma once

#include <optional>
#include <string_view>

#include "engine/base/task.h"
#include "engine/base/text.h"
#include "framework/core/resource/i_variable_database.h"

namespace Orvane::inline ResourceDomain {

/// Overrides variables from outside.
class IRemoteDataHandler {
public:
    virtual ~IRemoteDataHandler() = default;

    virtual void RegisterData(const TextMap<Variable>& dataTable) = 0;
    /// A value of the same type as `stored`, if there is one.
    virtual std::optional<Variable> TryGetValue(std::string_view variableKey, const Variable& stored) const = 0;
    virtual Task<> SetupRemoteDataAsync() = 0;
};

} // namespace Orvane::inline ResourceDomain
