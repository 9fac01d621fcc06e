/*
 * Breaks a text into lines, shrinks it if it is too big for its box and works out where each drawn
 * glyph goes. Setters only drop cached results; the questions call Arrange, which parses the text
 * into _glyphs, lets BreakLines fill _lines and has PlaceGlyphs turn both into final positions.
 * Those buffers are mutable, so even const calls on one layout must not run on two threads at
 * once.
 */
#include "engine/graphics/text_layout.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/base/json.h"
#include "engine/graphics/font.h"
#include "engine/graphics/markup.h"

namespace Orvane {
namespace {

// Wrapping and fitting share this slack, so that a line BreakLines accepts is not then found too
// wide by IsWithinBox.
constexpr float FIT_TOLERANCE = 0.5f;
// Each step halves the range of scales in question: between 0.5 and 1, six steps leave 0.5 / 64,
// about 0.008.
constexpr int SHRINK_STEPS = 6;

/// How far the pen moves from one glyph to the next, before shrinking.
float Stride(Font& font, const PlacedGlyph& glyph, const PlacedGlyph& next) {
    return (font.Advance(glyph.character) + font.Kerning(glyph.character, next.character)) * glyph.size;
}

/// French sets these off with a space, which must not break.
bool ClingsToPreviousWord(char32_t character) {
    return std::u32string_view(U"!?:;%»").find(character) != std::u32string_view::npos;
}

} // namespace

void TextStyle::Read(const JsonView& settings) {
    settings.Read("fontSize", size);
    settings.Read("minFontSize", minSize);
    settings.Read("align", align);
    settings.Read("verticalAlign", verticalAlign);
    settings.Read("wrap", wrap);
    settings.Read("lineSpacing", lineSpacing);
    settings.Read("outline", outline);
    settings.Read("outlineColor", outlineColor);
    settings.Read("markup", markup);
}

void TextLayout::SetText(std::string_view text) {
    // Setting an equal value keeps the arrangement and the fingerprint, so repeating it costs one
    // comparison.
    if (_text != text) {
        _text = text;
        Invalidate();
    }
}

void TextLayout::SetStyle(const TextStyle& style) {
    if (_style != style) {
        _style = style;
        Invalidate();
    }
}

void TextLayout::SetBox(Vector2 size) {
    if (_box != size) {
        _box = size;
        Invalidate();
    }
}

Vector2 TextLayout::Size(Font& font) const {
    Arrange(font);
    return _size;
}

bool TextLayout::Fits(Font& font) const {
    return IsWithinBox(Size(font));
}

Vector2 TextLayout::PreferredSize(Font& font, float width) const {
    // This borrows the arrangement's buffers.
    _isArranged = false;
    // The glyphs parsed here get no positions, so the next question about the box has to arrange
    // from the start.
    Markup::Parse(_text, _style, _glyphs);
    return BreakLines(font, 1, width);
}

std::string TextLayout::PlainText() const {
    return _style.markup ? Markup::Strip(_text) : _text;
}

// The span points into _glyphs, so it holds only until the layout is changed and asked again, or
// until PreferredSize.
std::span<const PlacedGlyph> TextLayout::Glyphs(Font& font) const {
    Arrange(font);
    return _glyphs;
}

float TextLayout::Outline(Font& font) const {
    Arrange(font);
    return _style.outline * _scale;
}

std::uint64_t TextLayout::Fingerprint() const {
    if (!_fingerprint) {
        const Color& outline = _style.outlineColor;
        // A new style field that alters the look must be added here. All values are floats, which
        // leaves no padding bytes to upset the hash.
        const float settings[] = {_box.x,
                                  _box.y,
                                  _style.size,
                                  _style.minSize,
                                  _style.lineSpacing,
                                  _style.outline,
                                  outline.r,
                                  outline.g,
                                  outline.b,
                                  outline.a,
                                  static_cast<float>(_style.align),
                                  static_cast<float>(_style.verticalAlign),
                                  static_cast<float>(_style.wrap),
                                  static_cast<float>(_style.markup)};
        const std::hash<std::string_view> hash;
        _fingerprint = std::rotl(hash(_text), 1) ^ hash({reinterpret_cast<const char*>(settings), sizeof settings});
    }
    return *_fingerprint;
}

void TextLayout::Invalidate() {
    _isArranged = false;
    _fingerprint.reset();
}

void TextLayout::Arrange(Font& font) const {
    if (_isArranged) {
        return;
    }
    _isArranged = true;
    Markup::Parse(_text, _style, _glyphs);
    _scale = 1;
    _size = BreakLines(font, _scale, _box.x);
    // A minimum size of 0, or one not below the full size, leaves the text at full size even if it
    // overflows.
    if (!IsWithinBox(_size) && _style.minSize > 0 && _style.minSize < _style.size) {
        float tooBig = 1;
        // The search keeps _scale at the largest scale known to fit and tooBig at the smallest
        // known not to. The minimum itself is not tested: if even that is too big, _scale stays
        // there and Fits returns false.
        _scale = _style.minSize / _style.size;
        for (int step = 0; step < SHRINK_STEPS; ++step) {
            const float middle = (_scale + tooBig) / 2;
            (IsWithinBox(BreakLines(font, middle, _box.x)) ? _scale : tooBig) = middle;
        }
        // The last trial may have been a scale that failed, so the lines are broken once more for
        // the one chosen.
        _size = BreakLines(font, _scale, _box.x);
    }
    PlaceGlyphs(font);
}

Vector2 TextLayout::BreakLines(Font& font, float scale, float width) const {
    // Glyphs are measured unscaled, so the width is divided by the scale instead: 100 pixels at
    // scale 0.5 leave room for 201.
    const float limit = _style.wrap && width > 0 ? (width + FIT_TOLERANCE) / scale : INFINITY;
    _lines.clear();
    Vector2 extent{0, 0};
    for (std::size_t begin = 0; begin < _glyphs.size();) {
        // `line` ends at the last visible glyph so far; `atSpace` is what it was at the last place it may break.
        Line line{begin, begin, 0, _glyphs[begin].size};
        Line atSpace = line;
        std::size_t afterSpace = begin;
        std::size_t next = _glyphs.size();
        float pen = 0;
        for (std::size_t i = begin; i < _glyphs.size(); ++i) {
            const PlacedGlyph& glyph = _glyphs[i];
            if (glyph.character == '\n') {
                next = i + 1;
                break;
            }
            pen += i > begin ? Stride(font, _glyphs[i - 1], glyph) : 0;
            if (glyph.character == ' ') {
                continue;
            }
            // A gap between the last visible glyph and this one means spaces were skipped. With
            // all advances 10 and a limit of 35, "aa bb" stores the line "aa" at the first b,
            // whose right edge of 40 then sends it to the next line.
            if (line.end < i && !ClingsToPreviousWord(glyph.character)) {
                atSpace = line;
                afterSpace = i;
            }
            const float right = pen + font.Advance(glyph.character) * glyph.size;
            // Without an earlier word there is nothing to go back to, so a word wider than the
            // limit runs over it. This also keeps a line from ending where it began, which would
            // loop for ever.
            if (right > limit && atSpace.end > begin) {
                line = atSpace;
                next = afterSpace;
                break;
            }
            line = {begin, i + 1, right, std::max(line.size, glyph.size)};
        }
        extent.x = std::max(extent.x, line.width);
        extent.y += line.size * Font::LINE_HEIGHT * (_lines.empty() ? 1 : _style.lineSpacing);
        _lines.push_back(line);
        begin = next;
    }
    return extent * scale;
}

void TextLayout::PlaceGlyphs(Font& font) const {
    // Both alignments count 0, 1, 2 from one edge to the other.
    const float across = static_cast<float>(_style.align) / 2;
    const float down = static_cast<float>(_style.verticalAlign) / 2;

    float bottom = (_box.y - _size.y) * down;
    std::size_t placed = 0;
    for (const Line& line : _lines) {
        const float size = line.size * _scale;
        bottom += size * Font::LINE_HEIGHT * (&line == _lines.data() ? 1 : _style.lineSpacing);
        Vector2 pen{(_box.x - line.width * _scale) * across, bottom - size * (Font::LINE_HEIGHT - Font::BASELINE)};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            PlacedGlyph glyph = _glyphs[i];
            glyph.pen = pen;
            // Stride needs the unscaled size, so the glyph's own size is scaled only afterwards.
            pen.x += i + 1 < line.end ? Stride(font, glyph, _glyphs[i + 1]) * _scale : 0;
            glyph.size *= _scale;
            // Spaces at line ends and newlines are left out by moving glyphs forward in place. The
            // write position never passes i, so no glyph is overwritten before it is read.
            _glyphs[placed++] = glyph;
        }
    }
    _glyphs.resize(placed);
}

bool TextLayout::IsWithinBox(Vector2 size) const {
    return (_box.x <= 0 || size.x <= _box.x + FIT_TOLERANCE) && (_box.y <= 0 || size.y <= _box.y + FIT_TOLERANCE);
}

} // namespace Orvane
