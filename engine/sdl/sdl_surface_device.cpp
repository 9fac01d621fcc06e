/*
 * Draws into a surface in memory by two routes: SDL's software renderer does clears, rectangles
 * and upright pictures, while triangles are written straight into the surface's pixels. The
 * renderer queues its work, so DrawFan flushes it first to keep the drawing order. SetClip hands
 * the same area to both routes. Each texture holds its picture twice, as an SDL texture for Copy
 * and as a bitmap for FillTriangle to sample.
 */
#include "engine/sdl/sdl_surface_device.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/graphics/screen_quad.h"

namespace Orvane {
namespace {

/// Sampling a hair off the pixel's centre leaves no pixel exactly on an edge, to be filled by both triangles or
/// neither.
constexpr Vector2 SAMPLE_POINT{0.5013f, 0.5029f};

struct SurfaceTexture final : ITexture {
    TexturePointer handle;
    Bitmap picture;
    bool isOpaque = false;
};

// Twice the signed area of the triangle that the two vectors span. FillTriangle divides one such
// area by another, so the signs cancel and either winding works.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

/// `share` runs from 0 to 255.
std::uint8_t Mix(int from, int to, int share) {
    // Adding 127 rounds to the nearest value: from 10 to 20 with a share of 200, 4550 / 255 would
    // be cut to 17, while 4677 / 255 gives 18.
    return static_cast<std::uint8_t>((from * (255 - share) + to * share + 127) / 255);
}

Pixel Mix(Pixel from, Pixel to, int share) {
    return {Mix(from.r, to.r, share), Mix(from.g, to.g, share), Mix(from.b, to.b, share), Mix(from.a, to.a, share)};
}

Pixel Sample(const Bitmap& picture, Vector2 uv) {
    // Pixel centres lie at halves, hence the shift by 0.5. In a picture 4 wide, a uv.x of 0.5
    // gives 1.5, halfway between columns 1 and 2; a uv.x of 1 is held at 3, so the edge pixel
    // repeats.
    const float x = std::clamp(uv.x * picture.width - 0.5f, 0.0f, picture.width - 1.0f);
    const float y = std::clamp(uv.y * picture.height - 0.5f, 0.0f, picture.height - 1.0f);
    const int left = static_cast<int>(x), right = std::min(left + 1, picture.width - 1);
    const int top = static_cast<int>(y), bottom = std::min(top + 1, picture.height - 1);
    const int across = static_cast<int>((x - left) * 255);
    return Mix(Mix(picture.At(left, top), picture.At(right, top), across),
               Mix(picture.At(left, bottom), picture.At(right, bottom), across), static_cast<int>((y - top) * 255));
}

void BlendOnto(Uint32& target, Pixel color, Pixel tint) {
    const int alpha = color.a * tint.a / 255;
    const auto channel = [&](int shift, int value) { return Mix(target >> shift & 0xFF, value / 255, alpha) << shift; };
    target = channel(16, color.r * tint.r) | channel(8, color.g * tint.g) | channel(0, color.b * tint.b);
}

} // namespace

SdlSurfaceDevice::SdlSurfaceDevice(int width, int height)
    : _surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888)),
      _renderer(SDL_CreateSoftwareRenderer(_surface.get())) {
    // Without a surface there is no renderer either, so one check covers both.
    if (!_renderer) {
        throw SdlError("Cannot make a screen of that size");
    }
    SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
}

SDL_Surface& SdlSurfaceDevice::Finish() {
    SDL_RenderFlush(_renderer.get());
    return *_surface;
}

std::unique_ptr<ITexture> SdlSurfaceDevice::CreateTexture(const Bitmap& bitmap) {
    auto texture = std::make_unique<SurfaceTexture>();
    texture->picture = bitmap;
    texture->isOpaque = bitmap.IsOpaque();
    // The software renderer's fast paths need the screen's own channel order.
    const SurfacePointer converted(
        SDL_ConvertSurfaceFormat(ViewAsSurface(texture->picture).get(), SDL_PIXELFORMAT_ARGB8888, 0));
    texture->handle.reset(SDL_CreateTextureFromSurface(_renderer.get(), converted.get()));
    if (!texture->handle) {
        Log::Error("Cannot make a texture of {}x{}: {}", bitmap.width, bitmap.height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture->handle.get(), SDL_ScaleModeLinear);
    return texture;
}

void SdlSurfaceDevice::Clear(Pixel color) {
    SDL_SetRenderDrawColor(_renderer.get(), color.r, color.g, color.b, 255);
    SDL_RenderClear(_renderer.get());
}

void SdlSurfaceDevice::SetClip(const PixelRect& area) {
    _clip = area;
    const SDL_Rect clip = ToSdl(area);
    SDL_RenderSetClipRect(_renderer.get(), &clip);
}

void SdlSurfaceDevice::Copy(ITexture& texture, const TextureCopy& copy, Pixel tint) {
    // The renderer would cut off the fractions, and open seams between neighbours.
    const SDL_Rect target = ToSdl(ScreenQuad{copy.position, {copy.size.x, 0}, {0, copy.size.y}}.Bounds());
    if (SDL_RectEmpty(&target)) {
        return;
    }
    const auto& kept = static_cast<const SurfaceTexture&>(texture);
    SDL_Texture* handle = kept.handle.get();
    // These settings stay with the texture between draws, so each copy sets them anew.
    SDL_SetTextureColorMod(handle, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(handle, tint.a);
    // Only an opaque picture with an opaque tint can skip blending and simply overwrite.
    SDL_SetTextureBlendMode(handle, kept.isOpaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_Rect source = ToSdl(copy.source);
    const int flip = (copy.flipX ? SDL_FLIP_HORIZONTAL : 0) | (copy.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyEx(_renderer.get(), handle, &source, &target, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void SdlSurfaceDevice::FillRect(const PixelRect& area, Pixel color) {
    const SDL_Rect rect = ToSdl(area);
    SDL_SetRenderDrawColor(_renderer.get(), color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(_renderer.get(), &rect);
}

void SdlSurfaceDevice::DrawFan(ITexture* texture, std::span<const Vertex> vertices, Pixel tint) {
    Finish();
    // The one white pixel answers every uv, so the tint alone gives the colour.
    const Bitmap& picture = texture ? static_cast<const SurfaceTexture*>(texture)->picture : _white;
    // A fan of n vertices gives n - 2 triangles around the first one; fewer than three vertices
    // draw nothing.
    for (std::size_t i = 2; i < vertices.size(); ++i) {
        FillTriangle(picture, vertices[0], vertices[i - 1], vertices[i], tint);
    }
}

// Walks the triangle's bounding box within the clip and weighs each pixel between the corners.
// With a at (0, 0), b at (10, 0) and c at (0, 10), pixel (2, 3) gets shares of about 0.25 for b
// and 0.35 for c; their sum is below 1, so it is filled, with its uv mixed in the same shares.
void SdlSurfaceDevice::FillTriangle(const Bitmap& picture, const Vertex& a, const Vertex& b, const Vertex& c,
                                    Pixel tint) {
    const Vector2 toB = b.position - a.position;
    const Vector2 toC = c.position - a.position;
    const float area = Cross(toB, toC);
    if (area == 0) {
        return;
    }
    // Only the clip bounds the writes below, so it must lie within the surface.
    const Vector2 clipLow(_clip.x, _clip.y);
    const Vector2 clipHigh(_clip.Right(), _clip.Bottom());
    const glm::ivec2 low = glm::clamp(glm::min(a.position, glm::min(b.position, c.position)), clipLow, clipHigh);
    // The added 1 keeps the last, partly covered column and row when the conversion to whole
    // numbers cuts off the fraction: 10.2 becomes 11, and the loop ends after 10.
    const glm::ivec2 high =
        glm::clamp(glm::max(a.position, glm::max(b.position, c.position)) + 1.0f, clipLow, clipHigh);
    for (int y = low.y; y < high.y; ++y) {
        Uint32* row = static_cast<Uint32*>(_surface->pixels) + y * _surface->pitch / sizeof(Uint32);
        for (int x = low.x; x < high.x; ++x) {
            const Vector2 point = Vector2(x, y) + SAMPLE_POINT - a.position;
            const float shareOfB = Cross(point, toC) / area;
            const float shareOfC = Cross(toB, point) / area;
            if (shareOfB >= 0 && shareOfC >= 0 && shareOfB + shareOfC < 1) {
                BlendOnto(row[x], Sample(picture, a.uv + (b.uv - a.uv) * shareOfB + (c.uv - a.uv) * shareOfC), tint);
            }
        }
    }
}

} // namespace Orvane
