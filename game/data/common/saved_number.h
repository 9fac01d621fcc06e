#pragma once

#include <algorithm>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "game/pellory.h"

/// A digest shows that a save is as it was written, not that its numbers make sense. One that no game can have reached
/// is logged and moved to the nearest that can, since refusing the file would cost the player all else that it holds.
namespace Pellory::SavedNumber {

/// Beyond any play, and far from overflowing.
inline constexpr int MAX_COUNT = 1'000'000'000;

template <class T>
void KeepWithin(std::string_view key, T& value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    if (value < min || value > max) {
        const T saved = std::exchange(value, std::clamp(value, min, max));
        Log::Warning("The saved {} cannot be {}; using {}", key, saved, value);
    }
}

/// A field that is kept within its range on reading.
template <class T>
void Field(Archive& archive, std::string_view key, T& value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    archive(key, value);
    if (archive.IsReading()) {
        KeepWithin(key, value, min, max);
    }
}

inline void Count(Archive& archive, std::string_view key, int& value, std::size_t max = MAX_COUNT) {
    Field(archive, key, value, 0, static_cast<int>(max));
}

} // namespace Pellory::SavedNumber
