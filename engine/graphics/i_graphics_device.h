#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/graphics/bitmap.h"

namespace Orvane {

/// A picture held by the device that made it.
class ITexture {
public:
    virtual ~ITexture() = default;
};

/// A corner of a textured polygon.
struct Vertex {
    /// In screen pixels.
    Vector2 position;
    /// From (0, 0) at the texture's top left corner to (1, 1).
    Vector2 uv;
};

/// One upright piece of a texture, put on the screen.
struct TextureCopy {
    PixelRect source;
    /// The top left corner and the size, in screen pixels.
    Vector2 position;
    Vector2 size;
    bool flipX = false;
    bool flipY = false;
};

/// What a backend must be able to draw. Screen pixels count from the top left corner.
class IGraphicsDevice {
public:
    virtual ~IGraphicsDevice() = default;

    virtual Vector2 ScreenSize() const = 0;

    /// At the size the document states; empty when it cannot be read. May be called on any thread.
    virtual Bitmap RasterizeSvg(std::string_view svg) = 0;
    virtual std::unique_ptr<ITexture> CreateTexture(const Bitmap& bitmap) = 0;
    /// False when a texture of this size would make the device set more memory aside.
    virtual bool HasRoomFor(int /*width*/, int /*height*/) const { return true; }
    /// True while the device holds more memory for textures than it set aside at first.
    virtual bool HasGrown() const { return false; }

    virtual void Clear(Pixel color) = 0;
    virtual void SetClip(const PixelRect& area) = 0;
    virtual void Copy(ITexture& texture, const TextureCopy& copy, Pixel tint) = 0;
    virtual void FillRect(const PixelRect& area, Pixel color) = 0;
    /// Triangles fanning out from the first vertex; plain colour without a texture.
    virtual void DrawFan(ITexture* texture, std::span<const Vertex> vertices, Pixel tint) = 0;
};

} // namespace Orvane
