#include "engine/sdl/sdl_atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace Orvane {
namespace {

/// The first page holds the restaurant and what is open over it: about as many screenfuls as the texture cache keeps.
/// A texture takes all its memory when it is made, so the page is no larger than that, and never larger than a square
/// of its width. The other pages are small, since making one holds up a frame.
constexpr int FIRST_PAGE_SCREENS = 4;
constexpr int FIRST_PAGE_WIDTH = 2048;
constexpr int FIRST_PAGE_HEIGHT_STEP = 256;
constexpr int LARGEST_FIRST_PAGE_HEIGHT = 2048;
constexpr int PAGE_WIDTH = 512;
/// A picture larger than this gets a page of its own.
constexpr int LARGEST_SHARED_HEIGHT = 512;
constexpr int FRAME = 1;

/// Repeats the outermost pixels all round, so that filtering never reaches into a neighbour.
Bitmap Framed(const Bitmap& bitmap) {
    Bitmap framed(bitmap.width + 2 * FRAME, bitmap.height + 2 * FRAME);
    for (int y = 0; y < framed.height; ++y) {
        const Pixel* row = &bitmap.pixels[std::clamp(y - FRAME, 0, bitmap.height - 1) * bitmap.width];
        framed.At(0, y) = row[0];
        std::copy_n(row, bitmap.width, &framed.At(FRAME, y));
        framed.At(framed.width - 1, y) = row[bitmap.width - 1];
    }
    return framed;
}

} // namespace

SdlAtlas::SdlAtlas(SDL_Renderer& renderer, int screenPixels) : _renderer(renderer) {
    const float rows = static_cast<float>(FIRST_PAGE_SCREENS) * screenPixels / FIRST_PAGE_WIDTH;
    const int steps = static_cast<int>(std::ceil(rows / FIRST_PAGE_HEIGHT_STEP));
    _firstPageHeight = std::clamp(steps * FIRST_PAGE_HEIGHT_STEP, LARGEST_SHARED_HEIGHT, LARGEST_FIRST_PAGE_HEIGHT);
}

SdlAtlas::Region::~Region() {
    _page->packer.Free(_area);
    if (_page->packer.IsEmpty()) {
        _atlas._pages.erase(_page);
    }
}

Vector2 SdlAtlas::Region::Size() const {
    return Vector2(_area.width - 2 * FRAME, _area.height - 2 * FRAME);
}

Vector2 SdlAtlas::Region::Locate(Vector2 point) const {
    return (Vector2(_area.x + FRAME, _area.y + FRAME) + point) / _page->size;
}

bool SdlAtlas::HasRoomFor(int width, int height) const {
    const int framedHeight = height + 2 * FRAME;
    return framedHeight <= LARGEST_SHARED_HEIGHT && std::ranges::any_of(_pages, [&](const Page& page) {
               return page.packer.HasRoomFor(width + 2 * FRAME, framedHeight);
           });
}

std::unique_ptr<SdlAtlas::Region> SdlAtlas::Add(const Bitmap& bitmap) {
    const Bitmap framed = Framed(bitmap);
    const bool isShared = framed.height <= LARGEST_SHARED_HEIGHT;
    for (auto page = _pages.begin(); isShared && page != _pages.end(); ++page) {
        if (std::unique_ptr<Region> region = TryAdd(page, framed)) {
            return region;
        }
    }
    const int leastWidth = _pages.empty() ? FIRST_PAGE_WIDTH : isShared ? PAGE_WIDTH : 0;
    const int leastHeight = _pages.empty() ? _firstPageHeight : LARGEST_SHARED_HEIGHT;
    const int width = std::max(framed.width, leastWidth);
    const int height = std::max(framed.height, leastHeight);
    TexturePointer texture(
        SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture) {
        Log::Error("Cannot make a texture of {}x{}: {}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return TryAdd(_pages.insert(_pages.end(), {std::move(texture), Vector2(width, height), {width, height}}), framed);
}

std::unique_ptr<SdlAtlas::Region> SdlAtlas::TryAdd(PageIterator page, const Bitmap& framed) {
    const std::optional<PixelRect> area = page->packer.Allocate(framed.width, framed.height);
    if (!area) {
        return nullptr;
    }
    const SDL_Rect target = ToSdl(*area);
    SDL_UpdateTexture(page->texture.get(), &target, framed.pixels.data(), framed.width * sizeof(Pixel));
    return std::make_unique<Region>(*this, page, *area);
}

} // namespace Orvane
