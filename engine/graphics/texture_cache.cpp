/*
 * Keeps textures of sprites and texts by the size they were rasterised at, and decides on each
 * request whether to reuse, stretch or make one. BeginFrame sets the frame number and clears the
 * pixel count that limits new work, so it must come before the frame's requests; EndFrame drops
 * idle rasters. Sprites pass through FindUsable and then, if need be, Rasterize and Add, or
 * StandIn when they are large. Each raster handed out is marked as used in this frame, which
 * protects it from being dropped.
 */
#include "engine/graphics/texture_cache.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/graphics/sprite.h"
#include "engine/graphics/text_layout.h"
#include "engine/graphics/text_rasterizer.h"

namespace Orvane {
namespace {

constexpr float LARGEST_SIDE = 4096;
constexpr float SMALLEST_TRANSIENT_SIDE = 16;
/// Beyond this, a stretched raster is too blurred even in passing.
constexpr float LARGEST_STRETCH = 1.6f;
constexpr int SETTLE_FRAMES = 4;
/// A frame that has rasterised this much leaves further sprites, and all sharpening, to the next.
constexpr int PIXELS_PER_FRAME = 80'000;
/// Reading a picture and tracing its curves takes about as long as filling this many pixels.
constexpr int PIXELS_PER_RASTER = 4'000;
/// A sprite of more pixels than this takes too much of a frame.
constexpr float LARGEST_AT_ONCE = 30'000;
constexpr float DRAFT_PIXELS = 10'000;

constexpr int EVICTION_INTERVAL = 60;
// Idle times are counted in frames, not in seconds.
constexpr int TEXT_IDLE_FRAMES = 2 * 60;
constexpr int SPRITE_IDLE_FRAMES = 60 * 60;
/// While the rasters would fill more screens than this, or the device has had to set more memory aside for them,
/// sprites are dropped as soon as texts are.
constexpr float BUDGET_IN_SCREENS = 4;

std::size_t BytesOf(const PixelRect& area) {
    return sizeof(Pixel) * area.width * area.height;
}

/// Rounds up, so that tiles laid edge to edge never show a gap.
Vector2 WholePixels(Vector2 size) {
    // The small allowance keeps rounding errors from costing a pixel: 100.004 becomes 100, but
    // 100.2 becomes 101. A size of 0 becomes 1.
    return glm::clamp(glm::ceil(size - 0.01f), 1.0f, LARGEST_SIDE);
}

} // namespace

void TextureCache::BeginFrame(std::int64_t frame) {
    // This must be compared before _frame is overwritten. Drawing the same frame again counts as
    // still, too.
    _isStill = frame != _frame + 1;
    _frame = frame;
    _pixelsThisFrame = 0;
}

void TextureCache::EndFrame() {
    if (_frame - _lastEviction >= EVICTION_INTERVAL) {
        _lastEviction = _frame;
        // Texts go first, so that the memory they give back already counts when the budget for
        // sprites is checked. For a screen of 1920 by 1080 that budget is about 33 MB.
        Evict(_texts, TEXT_IDLE_FRAMES);
        const Vector2 screen = _device.ScreenSize();
        const bool isOverBudget =
            _bytes > BUDGET_IN_SCREENS * screen.x * screen.y * sizeof(Pixel) || _device.HasGrown();
        Evict(_sprites, isOverBudget ? TEXT_IDLE_FRAMES : SPRITE_IDLE_FRAMES);
    }
}

const Raster& TextureCache::OfSprite(const Sprite& sprite, Vector2 size, SpriteVariant variant) {
    Entry& entry = EntryOf(sprite, variant);
    // A still picture waits for the other thread, while a running one takes the result only once
    // it is ready. Taking it empties the future, so that StandIn can order another size.
    if (entry.coming.valid() &&
        (_isStill || entry.coming.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
        Add(entry, entry.coming.get());
    }
    const Vector2 wanted = glm::min(size, sprite.LargestSide());
    const Vector2 pixels = WholePixels(wanted);
    Raster* raster = FindUsable(entry, wanted, pixels);
    // With the frame's work used up, the sprite shows whatever it has, or nothing if it is new.
    if (!raster && !_isStill && _pixelsThisFrame >= PIXELS_PER_FRAME) {
        return Largest(entry);
    }
    if (!raster) {
        const bool isDueNow = _isStill || pixels.x * pixels.y <= LARGEST_AT_ONCE;
        raster = isDueNow ? &Add(entry, Rasterize(sprite, pixels, variant)) : &StandIn(entry, sprite, pixels, variant);
    }
    // A sprite capped at its largest side is not exact even when sharp. FindExact sets the flag
    // anew on every request, so this does not stick.
    raster->isExact = raster->isExact && wanted == size;
    return *raster;
}

const Raster& TextureCache::OfTransientSprite(const Sprite& sprite, Vector2 size, SpriteVariant variant) {
    Entry& entry = EntryOf(sprite, variant);
    // The longer side goes up to the next power of two: for 100 by 60 it is 128, and a sprite of
    // 50 by 25 is made at 128 by 64. An animated size thus needs few rasters, and none is put off.
    const float side = std::exp2(std::ceil(std::log2(std::max({size.x, size.y, SMALLEST_TRANSIENT_SIDE}))));
    const Vector2 pixels = WholePixels(sprite.Size() * side / std::max(sprite.Size().x, sprite.Size().y));
    Raster* found = FindExact(entry, pixels);
    Raster& raster = found ? *found : Add(entry, Rasterize(sprite, pixels, variant));
    raster.isExact = false;
    return raster;
}

const Raster& TextureCache::OfText(const TextLayout& text, Color color, float scale) {
    Entry& entry = _texts[text.Fingerprint() ^ std::bit_cast<std::uint32_t>(Pixel::From(color))];
    // The fingerprint leaves out the letters' colour, so it is mixed in here. The scale is not
    // part of the key, since one entry holds rasters of several scales.
    const Vector2 size(scale * TEXT_SPAN);
    const Vector2 pixels = WholePixels(size);
    if (const Raster* raster = FindUsable(entry, size, pixels)) {
        return *raster;
    }
    // The scale is taken back from the whole pixels, so that the bitmap matches the size it is
    // filed under: 1.3 gives 665.6, hence 666 and a scale of about 1.3008.
    TextImage image = RasterizeText(text, _font, color, pixels.x / TEXT_SPAN);
    return Add(entry, {std::move(image.bitmap), pixels, image.area});
}

TextureCache::Entry& TextureCache::EntryOf(const Sprite& sprite, SpriteVariant variant) {
    static_assert(alignof(Sprite) >= 4, "the variant goes into the two low bits of the address");
    // The address stands for the sprite, so a sprite must not move or give its place to another
    // while its entry lasts.
    return _sprites[reinterpret_cast<std::uintptr_t>(&sprite) | variant.greyscale << 1 | variant.keepMargins];
}

Raster* TextureCache::FindExact(Entry& entry, Vector2 pixels) {
    for (Raster& raster : entry.rasters) {
        if (raster.size == pixels) {
            raster.isExact = true;
            raster.lastUsed = _frame;
            return &raster;
        }
    }
    return nullptr;
}

Raster* TextureCache::FindUsable(Entry& entry, Vector2 size, Vector2 pixels) {
    if (Raster* exact = FindExact(entry, pixels)) {
        return exact;
    }
    // HasSettled comes before the pixel count because it also records the wish, which must go on
    // even in a frame with no work left.
    if (_isStill || (HasSettled(entry, size) && _pixelsThisFrame < PIXELS_PER_FRAME)) {
        return nullptr;
    }
    Raster* nearest = nullptr;
    float leastMismatch = INFINITY;
    for (Raster& raster : entry.rasters) {
        const Vector2 stretch = pixels / raster.size;
        // The worse factor of the two sides, whether up or down. For 100 pixels, a raster of 50 is
        // stretched too far, 80 scores 1.25 and 150 scores 1.5, so 80 is taken.
        const float mismatch = std::max({stretch.x, stretch.y, 1 / stretch.x, 1 / stretch.y});
        if (std::max(stretch.x, stretch.y) <= LARGEST_STRETCH && mismatch < leastMismatch) {
            nearest = &raster;
            leastMismatch = mismatch;
        }
    }
    if (nearest) {
        nearest->isExact = false;
        nearest->lastUsed = _frame;
    }
    return nearest;
}

bool TextureCache::HasSettled(Entry& entry, Vector2 size) {
    for (Wish& wish : entry.wishes) {
        // The wish keeps the size it began with, so a slow drift adds up until it no longer
        // matches and the count starts again. A size first seen in frame 10 has settled in frame
        // 14.
        if (wish.lastSeen >= _frame - 1 && glm::distance(wish.size, size) < 1e-4f * (size.x + size.y)) {
            wish.lastSeen = _frame;
            return _frame - wish.since >= SETTLE_FRAMES;
        }
    }
    Wish& oldest = *std::ranges::min_element(entry.wishes, {}, &Wish::lastSeen);
    // A slot still in use is not taken over, so a fifth size at the same time goes unrecorded and
    // does not settle.
    if (oldest.lastSeen < _frame - 1) {
        oldest = {size, _frame, _frame};
    }
    return false;
}

Raster& TextureCache::StandIn(Entry& entry, const Sprite& sprite, Vector2 pixels, SpriteVariant variant) {
    // Only one raster is on its way for each entry; another size has to wait until it is
    // collected. The sprite is passed by reference and must outlive the work.
    if (!entry.coming.valid()) {
        entry.coming =
            std::async(std::launch::async, &TextureCache::Rasterize, this, std::cref(sprite), pixels, variant);
    }
    if (entry.rasters.empty()) {
        // Both sides shrink alike: 400 by 400 is 160,000 pixels, so the factor is 0.25 and the
        // draft 100 by 100.
        const Vector2 draft = WholePixels(pixels * std::sqrt(DRAFT_PIXELS / (pixels.x * pixels.y)));
        Add(entry, Rasterize(sprite, draft, variant));
    }
    return Largest(entry);
}

Raster& TextureCache::Largest(Entry& entry) {
    if (entry.rasters.empty()) {
        return _blank;
    }
    Raster& largest = *std::ranges::max_element(entry.rasters, {}, [](const Raster& raster) { return raster.size.x; });
    largest.isExact = false;
    largest.lastUsed = _frame;
    return largest;
}

// This may run on the thread that StandIn starts, so making the texture and all counting are left
// to Add.
TextureCache::Picture TextureCache::Rasterize(const Sprite& sprite, Vector2 pixels, SpriteVariant variant) const {
    Bitmap bitmap = _device.RasterizeSvg(sprite.SvgSized(static_cast<int>(pixels.x), static_cast<int>(pixels.y)));
    PixelRect area = PixelRect{0, 0, static_cast<int>(pixels.x), static_cast<int>(pixels.y)}.Intersection(
        {0, 0, bitmap.width, bitmap.height});
    if (!variant.keepMargins) {
        // One clear pixel stays all round, which keeps the edge smooth when the sprite is turned or stretched.
        const PixelRect visible = bitmap.VisibleBounds();
        area = area.Intersection({visible.x - 1, visible.y - 1, visible.width + 2, visible.height + 2});
    }
    if (area.width != bitmap.width || area.height != bitmap.height) {
        bitmap = bitmap.Cropped(area);
    }
    bitmap.BleedEdges();
    if (variant.greyscale) {
        bitmap.Desaturate();
    }
    return {std::move(bitmap), pixels, area};
}

Raster& TextureCache::Add(Entry& entry, const Picture& picture) {
    const auto& [bitmap, pixels, area] = picture;
    if (_lastDrop != _frame && !area.IsEmpty() && !_device.HasRoomFor(bitmap.width, bitmap.height)) {
        // A new page costs all its memory at once, so first give back what has not been drawn for a while.
        _lastDrop = _frame;
        DropIdle(_texts, TEXT_IDLE_FRAMES);
        DropIdle(_sprites, TEXT_IDLE_FRAMES);
    }
    ++_rasterizedCount;
    // This is checked before a raster is made, not after, so a frame can overshoot. Sprites of 100
    // by 100 count 14,000 each, and the sixth brings the sum to 84,000.
    _pixelsThisFrame += PIXELS_PER_RASTER + area.width * area.height;
    _bytes += BytesOf(area);
    // An invisible picture is stored as well, without a texture, so that it is not rasterised
    // again on each request.
    return entry.rasters.emplace_back(area.IsEmpty() ? nullptr : _device.CreateTexture(bitmap), pixels, area, true,
                                      _frame);
}

void TextureCache::Evict(Table& table, std::int64_t idleFrames) {
    DropIdle(table, idleFrames);
    std::erase_if(table, [](const auto& row) { return row.second.rasters.empty(); });
}

void TextureCache::DropIdle(Table& table, std::int64_t idleFrames) {
    for (auto& [key, entry] : table) {
        // The condition also keeps _bytes in step, which works because erase_if calls it exactly
        // once for each raster.
        std::erase_if(entry.rasters, [&](const Raster& raster) {
            const bool isIdle = _frame - raster.lastUsed > idleFrames;
            _bytes -= isIdle ? BytesOf(raster.area) : 0;
            return isIdle;
        });
    }
}

} // namespace Orvane
