#include "framework/core/storage/int_data.h"

#include "engine/base/random.h"

namespace Orvane::inline StorageDomain {

void IntData::SetDataValue(std::uint32_t value) {
    // The noise is never read, so it has a generator of its own and cannot disturb a replay.
    thread_local Random noise(0x9e3779b97f4a7c15);
    _data = value << SHIFT | static_cast<std::uint32_t>(noise.Range(1, 1 << SHIFT));
}

} // namespace Orvane::inline StorageDomain
