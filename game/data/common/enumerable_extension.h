#pragma once

#include <algorithm>
#include <ranges>

#include "engine/base/random.h"
#include "game/pellory.h"

namespace Pellory::IEnumarableExtension {

template <std::ranges::range List, class T>
bool Contains(const List& objects, const T& target) {
    return std::find(std::begin(objects), std::end(objects), target) != std::end(objects);
}

template <std::ranges::range List>
int Count(const List& objects) {
    return static_cast<int>(std::ranges::distance(objects));
}

// These three give a default value where the list has no such entry.

template <std::ranges::forward_range List>
std::ranges::range_value_t<List> ElementAt(const List& objects, int index) {
    const bool exists = index >= 0 && index < Count(objects);
    return exists ? *std::ranges::next(std::ranges::begin(objects), index) : std::ranges::range_value_t<List>();
}

template <std::ranges::forward_range List>
std::ranges::range_value_t<List> First(const List& objects) {
    return ElementAt(objects, 0);
}

template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> GetRandomItem(const List& objects, Random& random) {
    return std::ranges::empty(objects) ? std::ranges::range_value_t<List>() : random.Pick(objects);
}

} // namespace Pellory::IEnumarableExtension

namespace Pellory::ArrayExtension {

using IEnumarableExtension::Contains;

} // namespace Pellory::ArrayExtension

namespace Pellory::IEnumaratorExtension {

/// Every text equals the first, which is not empty. One text, or none, is always the same.
template <std::ranges::sized_range Texts>
bool AreTheSame(const Texts& objects) {
    if (std::ranges::size(objects) < 2) {
        return true;
    }
    const auto& first = *std::ranges::begin(objects);
    return !first.empty() && std::ranges::all_of(objects, [&first](const auto& text) { return text == first; });
}

} // namespace Pellory::IEnumaratorExtension
