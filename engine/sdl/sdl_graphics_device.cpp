/*
 * Draws through an SDL renderer into a viewport centred across the output, no wider than an aspect
 * limit allows. Textures made by CreateTexture come back to Copy and DrawFan, where Tinted sets
 * their state just before the draw. A software renderer gets its own pixel format and whole-pixel
 * targets. Nothing is shown until Present.
 */
#include "engine/sdl/sdl_graphics_device.h"

#include <algorithm>

#include <SDL_image.h>

#include "engine/base/log.h"

namespace Orvane {
namespace {

struct SdlTexture final : ITexture {
    /// Readies it for drawing. An opaque picture is not blended, which spares a software rasteriser much work.
    SDL_Texture* Tinted(Pixel tint) const {
        SDL_SetTextureColorMod(handle.get(), tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(handle.get(), tint.a);
        // Even an opaque picture must blend when the tint is translucent. This is set for each
        // draw, as a texture keeps its last state.
        SDL_SetTextureBlendMode(handle.get(), isOpaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        return handle.get();
    }

    SdlPointer<SDL_Texture, SDL_DestroyTexture> handle;
    bool isOpaque = false;
};

SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

} // namespace

SdlGraphicsDevice::SdlGraphicsDevice(RendererPointer renderer) : _renderer(std::move(renderer)) {
    SDL_RendererInfo info;
    if (!_renderer || SDL_GetRendererInfo(_renderer.get(), &info) != 0) {
        throw SdlError("Cannot start drawing");
    }
    _isSoftware = info.flags & SDL_RENDERER_SOFTWARE;
    // For FillRect, whose colours may be translucent; textures have blend modes of their own.
    SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
    MeasureScreen();
}

void SdlGraphicsDevice::MeasureScreen(float widestAspect) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
    // A size that is zero or cannot be read counts as 1, so the output is never empty.
    _outputSize = Vector2(std::max(width, 1), std::max(height, 1));
    // A 2400x1000 output with a widest aspect of 2 gives a 2000x1000 screen and a viewport from x
    // = 200, with a bar of 200 on either side.
    _screenSize = {std::min(_outputSize.x, std::ceil(_outputSize.y * widestAspect)), _outputSize.y};
    const glm::ivec2 size = _screenSize;
    const SDL_Rect viewport{(width - size.x) / 2, 0, size.x, size.y};
    SDL_RenderSetViewport(_renderer.get(), &viewport);
}

Vector2 SdlGraphicsDevice::OutputToScreen(Vector2 point) const {
    // Takes fractions of the output. With a 2400 wide output and a 2000 wide screen, 0.5 gives
    // 1200 - 200 = 1000, and 0 gives -200, on the left bar. The floor matches the whole-number
    // division in MeasureScreen.
    return point * _outputSize - glm::floor((_outputSize - _screenSize) / 2.0f);
}

void SdlGraphicsDevice::Present() {
    SDL_RenderPresent(_renderer.get());
}

Bitmap SdlGraphicsDevice::RasterizeSvg(std::string_view svg) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const SurfacePointer surface(IMG_LoadSVG_RW(stream));
    // The stream reads svg in place without a copy, and the loader does not close it.
    SDL_RWclose(stream);
    if (!surface) {
        Log::Error("Cannot rasterise a sprite: {}", SDL_GetError());
    }
    return ToBitmap(surface.get());
}

std::unique_ptr<ITexture> SdlGraphicsDevice::CreateTexture(const Bitmap& bitmap) {
    auto texture = std::make_unique<SdlTexture>();
    // The software renderer's fast paths need the screen's own channel order.
    const Uint32 format = _isSoftware ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32;
    texture->handle.reset(
        SDL_CreateTexture(_renderer.get(), format, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
    if (!texture->handle) {
        Log::Error("Cannot make a texture of {}x{}: {}", bitmap.width, bitmap.height, SDL_GetError());
        return nullptr;
    }
    // Both formats take four bytes a pixel, so one pitch serves source and result.
    const int pitch = bitmap.width * static_cast<int>(sizeof(Pixel));
    std::vector<Uint32> converted(bitmap.pixels.size());
    SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), pitch, format,
                      converted.data(), pitch);
    SDL_UpdateTexture(texture->handle.get(), nullptr, converted.data(), pitch);
    SDL_SetTextureScaleMode(texture->handle.get(), SDL_ScaleModeLinear);
    texture->isOpaque = bitmap.IsOpaque();
    return texture;
}

void SdlGraphicsDevice::Clear(Pixel color) {
    SDL_SetRenderDrawColor(_renderer.get(), color.r, color.g, color.b, 255);
    // Ignores the viewport and the clip, so the bars at the sides are cleared too.
    SDL_RenderClear(_renderer.get());
}

void SdlGraphicsDevice::SetClip(const PixelRect& area) {
    const SDL_Rect clip = ToSdl(area);
    const bool isWholeScreen = Vector2(area.width, area.height) == _screenSize;
    SDL_RenderSetClipRect(_renderer.get(), isWholeScreen ? nullptr : &clip);
}

void SdlGraphicsDevice::Copy(ITexture& texture, const TextureCopy& copy, Pixel tint) {
    Vector2 corner = copy.position;
    Vector2 size = copy.size;
    if (_isSoftware) {
        // It would cut off the fractions, and open seams between neighbours. The bias keeps exact halves together.
        corner = glm::floor(copy.position + 0.501f);
        // Both edges are rounded, not the size: position 10.4 and size 5.2 cover 10 to 16, and a
        // neighbour at 15.6 also starts at 16.
        size = glm::floor(copy.position + copy.size + 0.501f) - corner;
        if (size.x < 1 || size.y < 1) {
            return;
        }
    }
    const SDL_Rect source = ToSdl(copy.source);
    const SDL_FRect target{corner.x, corner.y, size.x, size.y};
    const int flip = (copy.flipX ? SDL_FLIP_HORIZONTAL : 0) | (copy.flipY ? SDL_FLIP_VERTICAL : 0);
    // The cast holds only for textures from CreateTexture. The angle is zero, as this call is used
    // for its flips.
    SDL_RenderCopyExF(_renderer.get(), static_cast<SdlTexture&>(texture).Tinted(tint), &source, &target, 0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlGraphicsDevice::FillRect(const PixelRect& area, Pixel color) {
    const SDL_Rect rect = ToSdl(area);
    SDL_SetRenderDrawColor(_renderer.get(), color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(_renderer.get(), &rect);
}

void SdlGraphicsDevice::DrawFan(ITexture* texture, std::span<const Vertex> vertices, Pixel tint) {
    _triangles.clear();
    for (std::size_t i = 2; i < vertices.size(); ++i) {
        // Four vertices give the triangles 0 1 2 and 0 2 3; fewer than three give none.
        for (const Vertex& vertex : {vertices[0], vertices[i - 1], vertices[i]}) {
            // SDL_RenderGeometry takes its tint from the vertices and ignores the texture's colour
            // modulation, so Tinted matters here for the blend mode.
            _triangles.push_back(
                {{vertex.position.x, vertex.position.y}, {tint.r, tint.g, tint.b, tint.a}, {vertex.uv.x, vertex.uv.y}});
        }
    }
    SDL_RenderGeometry(_renderer.get(), texture ? static_cast<SdlTexture*>(texture)->Tinted(tint) : nullptr,
                       _triangles.data(), static_cast<int>(_triangles.size()), nullptr, 0);
}

} // namespace Orvane
