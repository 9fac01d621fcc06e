/*
 * Converts between SDL surfaces and the engine's bitmaps, whose RGBA rows follow each other
 * without gaps, and reads SVG text through SDL_image.
 */
#include "engine/sdl/sdl_support.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/base/log.h"

namespace Orvane {

// SDL keeps just the latest error, so build this before another SDL call can replace it.
SdlError::SdlError(std::string_view what) : std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())) {}

Bitmap ToBitmap(SDL_Surface* surface) {
    if (!surface) {
        return {};
    }
    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * sizeof(Pixel));
    return bitmap;
}

SurfacePointer ViewAsSurface(Bitmap& bitmap) {
    // SDL neither copies nor frees these pixels, so the bitmap must outlive the surface and keep
    // its size.
    return SurfacePointer(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                             bitmap.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
}

Bitmap LoadSvg(std::string_view svg) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const SurfacePointer surface(IMG_LoadSVG_RW(stream));
    SDL_RWclose(stream);
    if (!surface) {
        Log::Error("Cannot rasterise a sprite: {}", SDL_GetError());
    }
    return ToBitmap(surface.get());
}

} // namespace Orvane
