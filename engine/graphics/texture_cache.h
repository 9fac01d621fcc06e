#pragma once

#include <array>
#include <cstdint>
#include <future>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/graphics/i_graphics_device.h"

namespace Orvane {

class Font;
class Sprite;
class TextLayout;

/// A sprite or a text, rasterised at one size. Valid until the cache is next asked for one.
struct Raster {
    /// Null when nothing of it is visible.
    std::unique_ptr<ITexture> texture;
    /// A sprite's size in pixels, margins included. For a text, the pixels that `TextureCache::TEXT_SPAN` covers.
    Vector2 size{0, 0};
    /// Where the texture lies from the top left corner of the sprite or of the text's box.
    PixelRect area;
    /// It has the size that was just asked for.
    bool isExact = false;
    std::int64_t lastUsed = 0;
};

/// Rasterises sprites and texts at the size they have on the screen. While a size keeps changing (a zoom, a popup
/// springing open) the nearest raster is stretched; a sharp one is made once the size has come to rest.
/// A large sprite is rasterised on another thread, and a coarse draft stands in for it meanwhile. A screen
/// full of new sprites fills in over its first few frames.
class TextureCache {
public:
    /// A length in canvas pixels, by which the scale of a text is stated.
    static constexpr float TEXT_SPAN = 512;

    struct SpriteVariant {
        bool greyscale = false;
        bool keepMargins = false;
    };

    TextureCache(IGraphicsDevice& device, Font& font) : _device(device), _font(font) {}

    /// A frame that does not follow the last one drawn is a still picture, and all of it is sharp.
    void BeginFrame(std::int64_t frame);
    /// Drops what has not been drawn for a while.
    void EndFrame();

    /// `size` is in screen pixels.
    const Raster& OfSprite(const Sprite& sprite, Vector2 size, SpriteVariant variant);
    /// Like `OfSprite`, from a ladder of sizes that double.
    const Raster& OfTransientSprite(const Sprite& sprite, Vector2 size, SpriteVariant variant);
    /// `scale` is in screen pixels a canvas pixel.
    const Raster& OfText(const TextLayout& text, Color color, float scale);

    std::size_t Bytes() const { return _bytes; }
    int RasterizedCount() const { return _rasterizedCount; }

private:
    /// A size that is being served by a stretched raster.
    struct Wish {
        Vector2 size{0, 0};
        std::int64_t since = 0;
        std::int64_t lastSeen = -1;
    };

    /// A raster before it becomes a texture.
    struct Picture {
        Bitmap bitmap;
        Vector2 size;
        PixelRect area;
    };

    struct Entry {
        std::vector<Raster> rasters;
        std::array<Wish, 4> wishes;
        std::future<Picture> coming;
    };
    using Table = std::unordered_map<std::uint64_t, Entry>;

    Entry& EntryOf(const Sprite& sprite, SpriteVariant variant);
    Raster* FindExact(Entry& entry, Vector2 pixels);
    /// Null when a new raster is due.
    Raster* FindUsable(Entry& entry, Vector2 size, Vector2 pixels);
    bool HasSettled(Entry& entry, Vector2 size);
    /// Orders the sharp raster, and gives the best there is so far.
    Raster& StandIn(Entry& entry, const Sprite& sprite, Vector2 pixels, SpriteVariant variant);
    /// Blank when the entry has none.
    Raster& Largest(Entry& entry);
    /// Changes nothing, so it is safe on any thread.
    Picture Rasterize(const Sprite& sprite, Vector2 pixels, SpriteVariant variant) const;
    Raster& Add(Entry& entry, const Picture& picture);
    void Evict(Table& table, std::int64_t idleFrames);
    /// Leaves the entries, which may be in use, for `Evict` to remove.
    void DropIdle(Table& table, std::int64_t idleFrames);

    IGraphicsDevice& _device;
    Font& _font;
    Table _sprites;
    Table _texts;
    Raster _blank;
    std::int64_t _frame = 0;
    std::int64_t _lastEviction = 0;
    std::int64_t _lastDrop = -1;
    bool _isStill = true;
    int _pixelsThisFrame = 0;
    std::size_t _bytes = 0;
    int _rasterizedCount = 0;
};

} // namespace Orvane
