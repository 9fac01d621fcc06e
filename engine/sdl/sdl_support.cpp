#include "engine/sdl/sdl_support.h"

#include <fmt/format.h>

namespace Orvane {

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

} // namespace Orvane
