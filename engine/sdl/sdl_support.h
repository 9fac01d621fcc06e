#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include <SDL.h>

#include "engine/graphics/bitmap.h"

namespace Orvane {

/// Owns something that `Release` frees.
template <typename T, void (*Release)(T*)>
struct SdlDeleter {
    void operator()(T* resource) const { Release(resource); }
};
template <typename T, void (*Release)(T*)>
using SdlPointer = std::unique_ptr<T, SdlDeleter<T, Release>>;

using SurfacePointer = SdlPointer<SDL_Surface, SDL_FreeSurface>;
using RendererPointer = SdlPointer<SDL_Renderer, SDL_DestroyRenderer>;
using TexturePointer = SdlPointer<SDL_Texture, SDL_DestroyTexture>;

/// What could not be done, followed by SDL's reason.
class SdlError final : public std::runtime_error {
public:
    explicit SdlError(std::string_view what);
};

/// Empty for a null surface.
Bitmap ToBitmap(SDL_Surface* surface);
/// Shares the pixels of `bitmap`.
SurfacePointer ViewAsSurface(Bitmap& bitmap);
/// Logs a document that cannot be read, and gives an empty picture for it.
Bitmap LoadSvg(std::string_view svg);

inline SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

} // namespace Orvane
