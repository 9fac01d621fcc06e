/*
 * Turns sprites, rectangles and texts into calls on the graphics device. A draw call carries its
 * rectangle through transform and view into a quad on the screen and gives up early if nothing
 * would show. Pictures and texts then come from the texture cache at about their size on the
 * screen, and are copied when upright or drawn as a fan of triangles when turned. The last entry
 * of the clip stack is the clip the device is using, so BeginFrame must run before anything is
 * drawn, and pushes and pops must pair up.
 */
#include "engine/graphics/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/graphics/screen_quad.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text_layout.h"
#include "engine/graphics/texture_cache.h"

namespace Orvane {
namespace {

constexpr float SMALLEST_VISIBLE_SIDE = 0.25f;
constexpr float LEAST_VISIBLE_ALPHA = 1 / 255.0f;

bool IsTooSmall(Vector2 size) {
    // Written as a negation so that a size that is not a number counts as too small.
    return !(size.x >= SMALLEST_VISIBLE_SIDE && size.y >= SMALLEST_VISIBLE_SIDE);
}

Vector2 CornerOf(const PixelRect& area) {
    return Vector2(area.x, area.y);
}

Vector2 SizeOf(const PixelRect& area) {
    return Vector2(area.width, area.height);
}

PixelRect WholeTexture(const Raster& raster) {
    return {0, 0, raster.area.width, raster.area.height};
}

// Flips the quad so that the side to fill from comes first, then keeps `fillAmount` of it. Quads
// count from the top, so it is the ordinary vertical fill, from the bottom, that needs the flip.
ScreenQuad FilledPart(const ScreenQuad& quad, const SpriteStyle& style) {
    if (style.fill == EFillMethod::Horizontal) {
        return quad.Flipped(style.fillReversed, false).Part({0, 0}, {style.fillAmount, 1});
    }
    return quad.Flipped(false, !style.fillReversed).Part({0, 0}, {1, style.fillAmount});
}

/// The four cuts of a nine-slice along one axis: in the texture (pixels) and on the quad (from 0 to 1).
struct SliceCuts {
    SliceCuts(float startBorder, float endBorder, float pictureLength, int textureLength, float scale, float length) {
        const float textureScale = textureLength / pictureLength;
        // A pill's borders meet in the middle; one pixel is taken from them to stretch.
        const int start = std::min(static_cast<int>(std::lround(startBorder * textureScale)), textureLength - 1);
        // Borders of 16 and 16 in a picture 32 long, with a texture of 64, double to 32 and 32.
        // The end is held to 31, and the cuts are 0, 32, 33 and 64.
        const int end = std::min(static_cast<int>(std::lround(endBorder * textureScale)), textureLength - 1 - start);
        source = {0, start, textureLength - end, textureLength};
        // Whole pixels keep the borders crisp. The limits stop the cuts from crossing when the
        // quad is shorter than its borders; the middle then has no length. `length` must not be 0,
        // as it divides below.
        const float startCut = std::min(std::round(start * scale), length);
        const float endCut = std::max(length - std::round(end * scale), startCut);
        target = {0, startCut / length, endCut / length, 1};
    }

    std::array<int, 4> source;
    std::array<float, 4> target;
};

} // namespace

Painter::Painter(IGraphicsDevice& device, TextureCache& textures, Font& font)
    : _device(device), _textures(textures), _font(font) {}

void Painter::BeginFrame(Color background) {
    const glm::ivec2 screen = _device.ScreenSize();
    // Replaces whatever stack the last frame left with the whole screen, before the clear, so that
    // no old clip limits it.
    _clips.assign(1, {0, 0, screen.x, screen.y});
    _device.SetClip(_clips.back());
    _device.Clear(Pixel::From(background));
    _drawnCount = 0;
}

void Painter::DrawSprite(const Sprite& sprite, const Transform& transform, const Rect& rect, const SpriteStyle& style) {
    const ScreenQuad frame = ToScreen(transform, rect);
    const bool isPartial = style.fill != EFillMethod::None && style.fillAmount < 1;
    // These tests come before the texture cache is asked, so a sprite that cannot be seen costs no
    // picture.
    if (style.tint.a < LEAST_VISIBLE_ALPHA || (isPartial && style.fillAmount <= 0) || !frame.Touches(_clips.back()) ||
        IsTooSmall(frame.Size())) {
        return;
    }
    ++_drawnCount;
    const ScreenQuad quad = frame.Flipped(style.flipX, style.flipY);
    if (isPartial && style.fill == EFillMethod::Radial) {
        DrawSector(sprite, quad, style);
        return;
    }
    if (isPartial) {
        // The fill is cut by the clip, so the picture keeps its full layout as the amount changes.
        // Using `frame` rather than `quad` makes a mirrored sprite fill from the same side as a
        // plain one.
        PushClip(FilledPart(frame, style).Bounds());
    }
    if (!_clips.back().IsEmpty()) {
        if (sprite.IsSliced() && style.sliceScale > 0) {
            // The size is made positive because a rectangle may have its corners swapped, and the
            // border arithmetic needs lengths.
            DrawSliced(sprite, quad, glm::abs(rect.Size()), style);
        } else {
            DrawStretched(sprite, quad, style);
        }
    }
    if (isPartial) {
        PopClip();
    }
}

void Painter::DrawRect(const Transform& transform, const Rect& rect, Color color) {
    const ScreenQuad quad = ToScreen(transform, rect);
    if (color.a < LEAST_VISIBLE_ALPHA || !quad.Touches(_clips.back())) {
        return;
    }
    ++_drawnCount;
    if (!quad.IsUpright()) {
        // FillRect takes only upright areas, so a turned rectangle goes out as a fan, its corners
        // in order around the edge.
        const Vertex corners[] = {{quad.At({0, 0})}, {quad.At({1, 0})}, {quad.At({1, 1})}, {quad.At({0, 1})}};
        _device.DrawFan(nullptr, corners, Pixel::From(color));
    } else if (const PixelRect area = quad.Bounds().Intersection(_clips.back()); !area.IsEmpty()) {
        _device.FillRect(area, Pixel::From(color));
    }
}

void Painter::DrawText(const TextLayout& text, const Transform& transform, Vector2 corner, Color color) {
    if (text.Text().empty() || color.a < LEAST_VISIBLE_ALPHA) {
        return;
    }
    // However it is aligned and however far it overflows, the text stays within its own size of the box.
    const Vector2 slack = glm::max(text.Size(_font) - text.Box(), 0.0f) + text.Style().size;
    // Local y points up, so the box hangs below its top left corner.
    const Vector2 bottomLeft = corner - Vector2(0, text.Box().y);
    if (!IsVisible(transform, {bottomLeft - slack, bottomLeft + text.Box() + slack})) {
        return;
    }
    constexpr float SPAN = TextureCache::TEXT_SPAN;
    // The quad is a fixed square hanging from the corner, whatever the text's length. It serves to
    // find the pixels per local unit, and as the frame in which the raster's area is placed.
    ScreenQuad quad = ToScreen(transform, {corner - Vector2(0, SPAN), corner + Vector2(SPAN, 0)});
    const Vector2 scale = quad.Size() / SPAN;
    if (IsTooSmall(scale * text.Style().size)) {
        return;
    }
    // The colour is passed opaque and the alpha goes into the tint below, so a fading text asks
    // for the same picture throughout.
    const Raster& raster = _textures.OfText(text, {color.r, color.g, color.b, 1}, std::max(scale.x, scale.y));
    if (!raster.texture) {
        return;
    }
    // The texture may hold just a part of the raster. With a size of 200 and an area from 50 to
    // 150, the quad shrinks to its stretch from 0.25 to 0.75.
    quad = quad.Part(CornerOf(raster.area) / raster.size, (CornerOf(raster.area) + SizeOf(raster.area)) / raster.size);
    // Snapping would distort a text stretched unevenly, so the two scales may differ by less than
    // one pixel over the whole span.
    if (raster.isExact && quad.IsUpright() && std::abs(scale.x - scale.y) * SPAN < 1) {
        quad = quad.SnappedToSize(SizeOf(raster.area));
    }
    ++_drawnCount;
    DrawPiece(raster, WholeTexture(raster), quad, Pixel::From({1, 1, 1, color.a}));
}

void Painter::PushClip(const Transform& transform, const Rect& rect) {
    PushClip(ToScreen(transform, rect).Bounds());
}

void Painter::PopClip() {
    // The frame's own clip must stay at the bottom, because the next line reads the new last
    // entry.
    _clips.pop_back();
    _device.SetClip(_clips.back());
}

bool Painter::IsVisible(const Transform& transform, const Rect& rect) const {
    return ToScreen(transform, rect).Touches(_clips.back());
}

ScreenQuad Painter::ToScreen(const Transform& transform, const Rect& rect) const {
    return ScreenQuad::Of(_view, transform, rect);
}

void Painter::DrawStretched(const Sprite& sprite, ScreenQuad quad, const SpriteStyle& style) {
    const Raster& raster = style.transient ? _textures.OfTransientSprite(sprite, quad.Size(), {style.greyscale})
                                           : _textures.OfSprite(sprite, quad.Size(), {style.greyscale});
    if (!raster.texture) {
        return;
    }
    // The whole quad is snapped before the part is taken from it, so that one texture pixel covers
    // one screen pixel.
    if (raster.isExact && quad.IsUpright()) {
        quad = quad.SnappedToSize(raster.size);
    }
    const Vector2 corner = CornerOf(raster.area);
    DrawPiece(raster, WholeTexture(raster),
              quad.Part(corner / raster.size, (corner + SizeOf(raster.area)) / raster.size), Pixel::From(style.tint));
}

void Painter::DrawSliced(const Sprite& sprite, ScreenQuad quad, Vector2 localSize, const SpriteStyle& style) {
    const SliceBorders& borders = sprite.Borders();
    const Vector2 bordersSize{borders.left + borders.right, borders.top + borders.bottom};
    // In a rectangle too small for them the borders shrink on both axes alike, so that corners stay round.
    const Vector2 room = localSize / glm::max(bordersSize, 1e-3f);
    // Borders of 20 and 20 in a width of 30 allow 0.75, which then holds for both axes. An axis
    // without borders divides by 0.001 instead of 0, so its room is normally too large to matter.
    const float sliceScale = std::min({style.sliceScale, room.x, room.y});
    // An axis with borders asks for the picture at slice scale: 64 wide at 0.5, on a quad with 2
    // pixels a local unit, gives 64 pixels. An axis without borders is simply stretched to the
    // quad.
    const Vector2 wanted = glm::mix(quad.Size(), sprite.Size() * sliceScale * quad.Size() / localSize,
                                    glm::greaterThan(bordersSize, Vector2(0)));
    const Raster& raster = _textures.OfSprite(sprite, wanted, {style.greyscale, true});
    if (quad.IsUpright()) {
        // Must come before the cuts are made, as they round border lengths to whole pixels of this
        // size.
        quad = quad.Snapped();
    }
    const Vector2 size = quad.Size();
    // Checked anew because snapping can bring a thin quad down to nothing, and the cuts divide by
    // its size.
    if (!raster.texture || IsTooSmall(size)) {
        return;
    }
    // Screen pixels for each texture pixel, which is 1 when the raster has just the size asked
    // for.
    const Vector2 scale = raster.isExact ? Vector2(1) : wanted / raster.size;
    const SliceCuts columns(borders.left, borders.right, sprite.Size().x, raster.area.width, scale.x, size.x);
    const SliceCuts rows(borders.top, borders.bottom, sprite.Size().y, raster.area.height, scale.y, size.y);
    const Pixel tint = Pixel::From(style.tint);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const PixelRect source{columns.source[column], rows.source[row],
                                   columns.source[column + 1] - columns.source[column],
                                   rows.source[row + 1] - rows.source[row]};
            const ScreenQuad piece = quad.Part({columns.target[column], rows.target[row]},
                                               {columns.target[column + 1], rows.target[row + 1]});
            // A missing border gives an empty source, and borders that fill the quad leave no
            // middle.
            if (!source.IsEmpty() && !IsTooSmall(piece.Size())) {
                DrawPiece(raster, source, piece, tint);
            }
        }
    }
}

void Painter::DrawPiece(const Raster& raster, const PixelRect& source, const ScreenQuad& quad, Pixel tint) {
    if (quad.IsUpright()) {
        // A flipped quad has a negative span, but a copy needs the top left corner and a positive
        // size. An origin at 110 with a span of -40 becomes position 70, size 40 and a flip.
        const Vector2 span{quad.across.x, quad.down.y};
        _device.Copy(*raster.texture,
                     {source, quad.origin + glm::min(span, 0.0f), glm::abs(span), span.x < 0, span.y < 0}, tint);
        return;
    }
    const auto corner = [&](Vector2 uv) {
        // A fan wants fractions of the texture, so the source's pixels are divided by the
        // texture's size.
        return Vertex{quad.At(uv), (CornerOf(source) + SizeOf(source) * uv) / SizeOf(raster.area)};
    };
    const Vertex corners[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    _device.DrawFan(raster.texture.get(), corners, tint);
}

void Painter::DrawSector(const Sprite& sprite, const ScreenQuad& quad, const SpriteStyle& style) {
    const Raster& raster = _textures.OfSprite(sprite, quad.Size(), {style.greyscale, true});
    if (!raster.texture) {
        return;
    }
    const ScreenQuad placed = raster.isExact && quad.IsUpright() ? quad.SnappedToSize(raster.size) : quad;
    // Room for the centre, the starting point, four corners and the end. That is enough because
    // DrawSprite comes here only for amounts below 1.
    std::array<Vertex, 7> fan;
    std::size_t count = 0;
    // One pair of fractions serves as both place on the quad and place in the texture, so the
    // texture must hold the whole picture.
    const auto add = [&](Vector2 uv) { fan[count++] = {placed.At(uv), uv}; };
    const auto addOnEdge = [&](float turns) {
        const float angle = turns * 2 * std::numbers::pi_v<float> * (style.fillReversed ? -1 : 1);
        const Vector2 direction{std::sin(angle), -std::cos(angle)};
        // Dividing by the longer component pushes the point out to the square's edge: 0 turns
        // gives (0.5, 0), an eighth gives the corner (1, 0). The clamp takes off rounding errors.
        add(glm::clamp(0.5f + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y)), 0.0f, 1.0f));
    };
    add({0.5f, 0.5f});
    addOnEdge(0);
    // Corners lie at odd eighths of a turn, and those passed must be added or the edge would cut
    // across them. An amount of 0.5 adds 0.125 and 0.375 before its end.
    for (float corner = 0.125f; corner < style.fillAmount; corner += 0.25f) {
        addOnEdge(corner);
    }
    addOnEdge(style.fillAmount);
    _device.DrawFan(raster.texture.get(), {fan.data(), count}, Pixel::From(style.tint));
}

void Painter::PushClip(const PixelRect& area) {
    // Intersecting with the clip in force means a nested clip can narrow it but not widen it.
    _clips.push_back(area.Intersection(_clips.back()));
    _device.SetClip(_clips.back());
}

} // namespace Orvane
