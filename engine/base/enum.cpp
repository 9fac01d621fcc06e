/*
 * Builds an enum's name table by walking its declaration text, so "Effects = 0, Music" gives
 * Effects 0 and Music 1, and finds members by linear search. Names are views into that text, which
 * must outlive the table.
 */
#include "engine/base/enum.h"

#include <algorithm>

#include "engine/base/text.h"

namespace Orvane {

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (const std::string_view member : Split(declaration, ',')) {
        const std::vector<std::string_view> sides = Split(member, '=');
        if (sides.size() > 1) {
            next = ParseInt(Trim(sides[1])).value();
        }
        if (const std::string_view name = Trim(sides[0]); !name.empty()) {
            _members.push_back({name, next++});
        }
    }
}

// When two names share a value, the first declared wins.
std::string_view EnumTable::NameOf(int value) const {
    const auto found = std::ranges::find(_members, value, &Member::value);
    return found == _members.end() ? std::string_view() : found->name;
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(_members, name, &Member::name);
    return found == _members.end() ? std::nullopt : std::optional(found->value);
}

} // namespace Orvane
