#pragma once

#include <string>
#include <string_view>

#include "engine/base/geometry.h"

namespace Orvane {

/// The parts of a nine-slice picture that keep their size, in picture pixels.
struct SliceBorders {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// A vector picture. Get one from `Renderer::FindSprite` and keep the pointer: it lasts as long as the engine.
class Sprite {
public:
    static constexpr float PIXELS_PER_UNIT = 100;

    /// Throws when the root element has no usable size.
    Sprite(std::string name, std::string svg);

    const std::string& Name() const { return _name; }
    /// In picture pixels.
    Vector2 Size() const { return _size; }
    /// From (0, 0) at the bottom left corner to (1, 1).
    Vector2 Pivot() const { return _pivot; }
    bool IsSliced() const { return _isSliced; }
    const SliceBorders& Borders() const { return _borders; }
    /// In screen pixels. A soft picture, such as a glow, loses nothing by being stretched beyond it.
    float LargestSide() const { return _largestSide; }

    /// The document, stretched to exactly this many pixels.
    std::string SvgSized(int width, int height) const;

private:
    std::string _name;
    std::string _svg;
    std::size_t _rootEnd = 0;
    bool _hasViewBox = false;
    Vector2 _size{0, 0};
    Vector2 _pivot{0.5f, 0.5f};
    bool _isSliced = false;
    SliceBorders _borders;
    float _largestSide = 4096;
};

} // namespace Orvane
