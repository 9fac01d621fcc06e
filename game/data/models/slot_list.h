#pragma once

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "game/data/common/saved_number.h"
#include "game/pellory.h"

namespace Pellory {

/// A list as the saves hold it: an array with slots to spare, which grows by `Growth`, and a count of those in use.
/// Adding an entry invalidates spans and references.
template <class T, std::size_t Growth>
class SlotList {
public:
    void Reset(std::size_t slotCount) {
        _slots = std::vector<T>(slotCount);
        _count = 0;
    }

    int Count() const { return _count; }
    /// Spare slots included.
    std::span<const T> Slots() const { return _slots; }
    std::span<const T> Entries() const { return Slots().first(static_cast<std::size_t>(_count)); }
    const T& operator[](int index) const { return _slots[static_cast<std::size_t>(index)]; }
    T& operator[](int index) { return _slots[static_cast<std::size_t>(index)]; }

    /// The first entry whose `keyOf` equals `key`, or -1.
    template <class Key, class KeyOf = std::identity>
    int IndexOf(const Key& key, KeyOf keyOf = {}) const {
        const std::span<const T> entries = Entries();
        const auto found = std::ranges::find(entries, key, keyOf);
        return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
    }

    void GrowIfFull() {
        if (_count == std::ssize(_slots)) {
            _slots.resize(_slots.size() + Growth);
        }
    }

    void Add(T entry) {
        GrowIfFull();
        (*this)[_count++] = std::move(entry);
    }

    /// The later entries move up.
    void RemoveAt(int index) {
        std::shift_left(_slots.begin() + index, _slots.begin() + _count, 1);
        (*this)[--_count] = T();
    }

    // An owner lists these two among its own fields, the slots first.
    void SlotsField(Archive& archive, std::string_view key) { archive(key, _slots); }
    void CountField(Archive& archive, std::string_view key) { SavedNumber::Count(archive, key, _count, _slots.size()); }

    void FieldsAs(Archive& archive, std::string_view slotsKey, std::string_view countKey) {
        SlotsField(archive, slotsKey);
        CountField(archive, countKey);
    }

private:
    std::vector<T> _slots;
    int _count = 0;
};

} // namespace Pellory
