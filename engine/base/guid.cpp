/*
 * Spells two successive 64-bit draws in hexadecimal, the first filling the 8-4-4 groups and the
 * second the 4-12 groups.
 */
#include "engine/base/guid.h"

#include <fmt/format.h>

namespace Orvane {

std::string NewGuid(Random& random) {
    const std::uint64_t high = random.Next();
    const std::uint64_t low = random.Next();
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xffff, low >> 48,
                       low & 0xffff'ffff'ffff);
}

} // namespace Orvane
