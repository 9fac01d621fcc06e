#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/graphics/distance_field.h"
#include "engine/graphics/i_typeface.h"

namespace Orvane {

/// The game's one font. Remembers whatever it has asked of the typeface. Lengths are in ems.
class Font {
public:
    static constexpr float LINE_HEIGHT = 1.2f;
    /// From a line's top to its baseline; centres capitals and digits in the line.
    static constexpr float BASELINE = 0.95f;

    explicit Font(ITypeface& typeface) : _typeface(typeface) {}

    float Advance(char32_t character);
    float Kerning(char32_t left, char32_t right);
    const DistanceField& Shape(char32_t character);
    /// Prepares one more ASCII shape. Called once a frame, it spares the first wordy screen doing dozens at once.
    void WarmUp();

private:
    ITypeface& _typeface;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<std::uint64_t, float> _kernings;
    std::unordered_map<char32_t, DistanceField> _shapes;
    char32_t _nextToWarm = U'!';
};

} // namespace Orvane
