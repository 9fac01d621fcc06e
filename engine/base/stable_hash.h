#pragma once

#include <cstdint>
#include <string_view>

namespace Orvane {

/// FNV-1a: unlike std::hash, the same in every run and on every machine. Not for secrets.
constexpr std::uint64_t StableHash(std::string_view text) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const char character : text) {
        hash = (hash ^ static_cast<unsigned char>(character)) * 0x100000001B3;
    }
    return hash;
}

} // namespace Orvane
