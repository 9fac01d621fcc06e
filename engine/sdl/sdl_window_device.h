#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/i_graphics_device.h"
#include "engine/sdl/sdl_atlas.h"

namespace Orvane {

/// Draws in a window. A frame is gathered as triangles and handed over in a few batches when it is presented, after all
/// its new pictures have been uploaded. The screen is the window's middle part, at most as wide as a portrait phone.
class SdlWindowDevice final : public IGraphicsDevice {
public:
    SdlWindowDevice(SDL_Window& window, bool waitsForDisplay);

    /// Call it when the window's size has changed.
    void MeasureScreen();
    /// The mouse counts in window points, which on a dense display are not pixels.
    Vector2 WindowToScreen(int x, int y) const;
    void Present();

    Vector2 ScreenSize() const override { return Vector2(_viewport.width, _viewport.height); }
    Bitmap RasterizeSvg(std::string_view svg) override { return LoadSvg(svg); }
    std::unique_ptr<ITexture> CreateTexture(const Bitmap& bitmap) override { return _atlas.Add(bitmap); }
    bool HasRoomFor(int width, int height) const override { return _atlas.HasRoomFor(width, height); }
    bool HasGrown() const override { return _atlas.PageCount() > 1; }
    void Clear(Pixel color) override;
    void SetClip(const PixelRect& area) override { _clip = area; }
    void Copy(ITexture& texture, const TextureCopy& copy, Pixel tint) override;
    void FillRect(const PixelRect& area, Pixel color) override;
    void DrawFan(ITexture* texture, std::span<const Vertex> vertices, Pixel tint) override;

private:
    struct Batch {
        SDL_Texture* texture;
        std::optional<PixelRect> clip;
        int firstVertex;
        int vertexCount;
    };

    /// The `uv` of these vertices is in the region's pixels.
    void AddTriangle(const SdlAtlas::Region& region, const std::optional<PixelRect>& clip, const Vertex& a,
                     const Vertex& b, const Vertex& c, Pixel tint);

    SDL_Window& _window;
    RendererPointer _renderer;
    SdlAtlas _atlas;
    /// Plain colours are drawn with this, so that they need no batch of their own.
    std::unique_ptr<SdlAtlas::Region> _white;
    PixelRect _viewport;
    Vector2 _pixelsPerPoint{1};
    PixelRect _clip;
    Pixel _background;
    std::vector<SDL_Vertex> _vertices;
    std::vector<Batch> _batches;
};

} // namespace Orvane
