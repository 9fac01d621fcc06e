#pragma once

#include <cstdint>

#include "engine/base/json.h"

namespace Orvane::inline StorageDomain {

/// A saved counter that is never held as its plain value, so that a memory search does not find it.
class IntData {
public:
    /// Only values below 2^(32 - SHIFT) survive.
    static constexpr int SHIFT = 4;

    std::uint32_t DataValue() const { return _data >> SHIFT; }
    void SetDataValue(std::uint32_t value);

    void Fields(Archive& archive) { archive("data", _data); }

private:
    std::uint32_t _data = 0;
};

} // namespace Orvane::inline StorageDomain
