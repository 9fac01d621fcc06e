#pragma once

#include <cstdint>

namespace Orvane::inline PoolDomain {

/// A pool's count (10 bits), type id (11 bits) and subtype id (11 bits) in one word.
class PoolData {
public:
    constexpr PoolData(std::uint32_t poolCount, std::uint32_t typeUniqueId, std::uint32_t subTypeId)
        : _data((poolCount & POOL_COUNT_FILTER) | (typeUniqueId & ID_FILTER) << UNIQUE_ID_SHIFT_COUNT |
                subTypeId << SUBTYPE_ID_SHIFT_FILTER) {}

    constexpr std::uint32_t PoolCount() const { return _data & POOL_COUNT_FILTER; }
    constexpr std::uint32_t TypeUniqueId() const { return _data >> UNIQUE_ID_SHIFT_COUNT & ID_FILTER; }
    constexpr std::uint32_t SubTypeId() const { return _data >> SUBTYPE_ID_SHIFT_FILTER; }

private:
    static constexpr std::uint32_t POOL_COUNT_FILTER = 1023;
    static constexpr std::uint32_t ID_FILTER = 2047;
    static constexpr int UNIQUE_ID_SHIFT_COUNT = 10;
    static constexpr int SUBTYPE_ID_SHIFT_FILTER = 21;

    std::uint32_t _data;
};

} // namespace Orvane::inline PoolDomain
