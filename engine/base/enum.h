#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// Declares an enum together with its name table. Explicit values must be decimal literals.
#define ORVANE_ENUM(Name, ...)                                \
    enum class Name : int { __VA_ARGS__ };                    \
    inline const ::Orvane::EnumTable& EnumTableOf(Name) {     \
        static const ::Orvane::EnumTable table(#__VA_ARGS__); \
        return table;                                         \
    }                                                         \
    static_assert(true)

namespace Orvane {

/// The members of one enum, read from the text of its declaration.
class EnumTable {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    std::span<const Member> Members() const { return _members; }
    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Member> _members;
};

template <class E>
concept NamedEnum = requires(E value) {
    EnumTableOf(value);
};

/// Empty for a value that is no member.
template <NamedEnum E>
std::string_view EnumName(E value) {
    return EnumTableOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumTableOf(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Member& member : EnumTableOf(E{}).Members()) {
        values.push_back(static_cast<E>(member.value));
    }
    return values;
}

} // namespace Orvane
