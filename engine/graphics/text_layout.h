#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/enum.h"
#include "engine/base/geometry.h"

namespace Orvane {

class Font;
class JsonView;

ORVANE_ENUM(ETextAlign, Left = 0, Center, Right);
ORVANE_ENUM(ETextVerticalAlign, Top = 0, Middle, Bottom);

/// How a text is set. Lengths are in canvas pixels.
struct TextStyle {
    float size = 40;
    /// A text too big for its box shrinks, but no further than this; 0 never shrinks.
    float minSize = 0;
    ETextAlign align = ETextAlign::Center;
    ETextVerticalAlign verticalAlign = ETextVerticalAlign::Middle;
    bool wrap = false;
    float lineSpacing = 1;
    /// Its width; it shrinks with the text.
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    /// Obeys `<color=#rrggbb>` and `<size=40>` or `<size=80%>`; off for text that a player typed.
    bool markup = true;

    /// Overrides the fields that are present: `fontSize`, `minFontSize` and the others by their own names.
    void Read(const JsonView& settings);
    bool operator==(const TextStyle&) const = default;
};

/// One character, placed.
struct PlacedGlyph {
    char32_t character = 0;
    /// The pen on the baseline, from the box's top left corner, y down.
    Vector2 pen{0, 0};
    float size = 0;
    /// From markup.
    std::optional<Color> color;
};

/// A text in a box. Setting things is cheap: nothing is measured until somebody asks.
class TextLayout {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);
    Vector2 Box() const { return _box; }
    /// A side of 0 sets no limit, and the text is aligned on that edge as on a point.
    void SetBox(Vector2 size);

    /// The room the text takes in its box, after wrapping and shrinking.
    Vector2 Size(Font& font) const;
    bool Fits(Font& font) const;
    /// The room it would like at its full size, wrapped at `width` if the style wraps and `width` is not 0.
    Vector2 PreferredSize(Font& font, float width = 0) const;
    /// The text without its markup.
    std::string PlainText() const;

    std::span<const PlacedGlyph> Glyphs(Font& font) const;
    /// The outline's width after shrinking.
    float Outline(Font& font) const;
    /// Equal for layouts that look the same.
    std::uint64_t Fingerprint() const;

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        float size = 0;
    };

    void Invalidate();
    void Arrange(Font& font) const;
    /// Fills `_lines` from `_glyphs` and returns their extent.
    Vector2 BreakLines(Font& font, float scale, float width) const;
    void PlaceGlyphs(Font& font) const;
    bool IsWithinBox(Vector2 size) const;

    std::string _text;
    TextStyle _style;
    Vector2 _box{0, 0};

    mutable bool _isArranged = false;
    mutable std::vector<PlacedGlyph> _glyphs;
    mutable std::vector<Line> _lines;
    mutable Vector2 _size{0, 0};
    mutable float _scale = 1;
    mutable std::optional<std::uint64_t> _fingerprint;
};

} // namespace Orvane
