#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/base/task.h"
#include "framework/core/resource/record_type.h"

namespace Orvane::inline ResourceDomain {

using Variable = std::variant<std::monostate, std::string, float, int>;

/// The variables and data objects listed in the "ResourceData" asset. A record is read when it is first asked for,
/// belongs to the database, and is shared by all who ask. Null means missing, faulty or of another type.
class IVariableDatabase {
public:
    virtual ~IVariableDatabase() = default;

    template <class T>
    T* GetDataObject(std::string_view key) {
        return static_cast<T*>(FindDataObject(key, RecordType::Of<T>()));
    }

    /// T is std::string, float or int. An unknown key gives T's default; a variable of another type throws.
    template <class T>
    T GetVariable(std::string_view variableKey) const {
        const Variable variable = FindVariable(variableKey);
        return std::holds_alternative<std::monostate>(variable) ? T() : std::get<T>(variable);
    }

    /// Any asset, listed or not.
    template <class T>
    T* RequestConfigData(std::string_view assetName) {
        return static_cast<T*>(FindContent(assetName, RecordType::Of<T>()));
    }

    template <class T>
    Task<T*> RequestConfigDataAsync(std::string assetName) {
        const Task<void*> request = FindContentAsync(std::move(assetName), RecordType::Of<T>());
        co_return static_cast<T*>(co_await request);
    }

    /// Frees the record; if it came from a bundle, the whole bundle goes.
    virtual void UnloadConfigData(std::string_view assetName) = 0;

private:
    virtual void* FindDataObject(std::string_view key, RecordType type) = 0;
    virtual Variable FindVariable(std::string_view variableKey) const = 0;
    virtual void* FindContent(std::string_view name, RecordType type) = 0;
    virtual Task<void*> FindContentAsync(std::string name, RecordType type) = 0;
};

} // namespace Orvane::inline ResourceDomain
