#pragma once

#include <string_view>
#include <type_traits>

namespace Orvane::inline DependencyInjection {

struct TypeInfo {
    /// The compiler's text for a function template over the type, which contains the type's name.
    const char* signature;

    std::string_view Name() const;
};

/// Identifies a type by an address. Unlike typeid, it is the same whether the type is complete or only declared.
using TypeId = const TypeInfo*;

template <class T>
constexpr const char* TypeSignature() {
    return __PRETTY_FUNCTION__;
}

template <class T>
inline constexpr TypeInfo TYPE_INFO{TypeSignature<T>()};

template <class T>
constexpr TypeId TypeOf() {
    return &TYPE_INFO<std::remove_cv_t<T>>;
}

} // namespace Orvane::inline DependencyInjection
