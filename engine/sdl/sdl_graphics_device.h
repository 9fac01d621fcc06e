#pragma once

#include <cmath>
#include <vector>

#include "engine/graphics/i_graphics_device.h"
#include "engine/sdl/sdl_support.h"

namespace Orvane {

/// Draws with an `SDL_Renderer`, on a window or on a surface.
class SdlGraphicsDevice final : public IGraphicsDevice {
public:
    /// Throws for a null renderer.
    explicit SdlGraphicsDevice(RendererPointer renderer);

    /// Takes note of the output's size. The screen is its middle part, at most `widestAspect` times as wide as high.
    void MeasureScreen(float widestAspect = INFINITY);
    /// `point` runs from (0, 0) to (1, 1) over the whole output.
    Vector2 OutputToScreen(Vector2 point) const;
    void Present();

    Vector2 ScreenSize() const override { return _screenSize; }
    Bitmap RasterizeSvg(std::string_view svg) override;
    std::unique_ptr<ITexture> CreateTexture(const Bitmap& bitmap) override;
    void Clear(Pixel color) override;
    void SetClip(const PixelRect& area) override;
    void Copy(ITexture& texture, const TextureCopy& copy, Pixel tint) override;
    void FillRect(const PixelRect& area, Pixel color) override;
    void DrawFan(ITexture* texture, std::span<const Vertex> vertices, Pixel tint) override;

private:
    RendererPointer _renderer;
    bool _isSoftware = false;
    Vector2 _outputSize{1, 1};
    Vector2 _screenSize{1, 1};
    std::vector<SDL_Vertex> _triangles;
};

} // namespace Orvane
