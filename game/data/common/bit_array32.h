/*
 * Packs flags into an unsigned word. The methods that take an index turn it into a mask with
 * `Mask` and hand it to those that take masks, so the wrapping rule lives in one place.
 */
#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <string>

namespace Pellory {

/// Thirty-two flags in one word. Indexes wrap round, so none is out of bounds.
class BitArray32 {
public:
    constexpr explicit BitArray32(std::uint32_t bits = 0) : _bits(bits) {}

    static constexpr int Length() { return 32; }
    constexpr std::uint32_t Bits() const { return _bits; }

    constexpr bool operator[](int index) const { return GetBits(Mask(index)) != 0; }
    constexpr void Set(int index, bool value) { value ? SetBit(index) : UnsetBit(index); }
    constexpr void SetBit(int index) { SetBits(Mask(index)); }
    constexpr void UnsetBit(int index) { UnsetBits(Mask(index)); }

    // Gives the matching bits in place, not a yes or no: bits 5 with mask 6 give 4.
    constexpr std::uint32_t GetBits(std::uint32_t mask) const { return _bits & mask; }
    constexpr void SetBits(std::uint32_t mask) { _bits |= mask; }
    constexpr void UnsetBits(std::uint32_t mask) { _bits &= ~mask; }

    bool operator==(const BitArray32&) const = default;
    /// The highest bit comes first.
    std::string ToString() const { return "BitArray32{" + std::bitset<32>(_bits).to_string() + "}"; }

private:
    // Keeps the low five bits of the index: 33 becomes 1, giving mask 2, and -1 becomes 31, the
    // top bit.
    static constexpr std::uint32_t Mask(int index) { return 1u << (index & (Length() - 1)); }

    std::uint32_t _bits;
};

} // namespace Pellory

// Lets the flags be keys of unordered containers. It hashes the same word that equality compares,
// so equal values hash alike.
template <>
struct std::hash<Pellory::BitArray32> {
    std::size_t operator()(Pellory::BitArray32 flags) const { return std::hash<std::uint32_t>()(flags.Bits()); }
};
