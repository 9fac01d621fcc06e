#pragma once

#include "engine/graphics/i_graphics_device.h"
#include "engine/sdl/sdl_support.h"

namespace Orvane {

/// Draws into memory with SDL's software renderer. That one does not filter triangles, which would leave whatever is
/// turned jagged in a screenshot, so they are filled here.
class SdlSurfaceDevice final : public IGraphicsDevice {
public:
    SdlSurfaceDevice(int width, int height);

    /// With all that was asked for so far drawn on it.
    SDL_Surface& Finish();

    Vector2 ScreenSize() const override { return Vector2(_surface->w, _surface->h); }
    Bitmap RasterizeSvg(std::string_view svg) override { return LoadSvg(svg); }
    std::unique_ptr<ITexture> CreateTexture(const Bitmap& bitmap) override;
    void Clear(Pixel color) override;
    void SetClip(const PixelRect& area) override;
    void Copy(ITexture& texture, const TextureCopy& copy, Pixel tint) override;
    void FillRect(const PixelRect& area, Pixel color) override;
    void DrawFan(ITexture* texture, std::span<const Vertex> vertices, Pixel tint) override;

private:
    void FillTriangle(const Bitmap& picture, const Vertex& a, const Vertex& b, const Vertex& c, Pixel tint);

    SurfacePointer _surface;
    RendererPointer _renderer;
    PixelRect _clip;
    Bitmap _white{1, 1, {255, 255, 255, 255}};
};

} // namespace Orvane
