/*
 * Answers from hash maps and asks the typeface only the first time a character or pair is wanted.
 */
#include "engine/graphics/font.h"

namespace Orvane {

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew) {
        entry->second = _typeface.Advance(character);
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    // The left character fills the upper 32 bits, so AV and VA have different keys.
    const auto [entry, isNew] = _kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) {
        entry->second = _typeface.Kerning(left, right);
    }
    return entry->second;
}

void Font::WarmUp() {
    if (_nextToWarm <= U'z') {
        Shape(_nextToWarm++);
    }
}

const DistanceField& Font::Shape(char32_t character) {
    auto entry = _shapes.find(character);
    if (entry == _shapes.end()) {
        // Rehashing does not move an unordered_map's elements, so references given out earlier
        // stay valid.
        entry = _shapes.try_emplace(character, _typeface.DrawGlyph(character)).first;
    }
    return entry->second;
}

} // namespace Orvane
