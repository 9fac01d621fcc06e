#pragma once

#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/enum.h"
#include "engine/base/geometry.h"
#include "engine/graphics/i_graphics_device.h"

namespace Orvane {

class Font;
class Sprite;
class TextLayout;
class TextureCache;
struct Raster;
struct ScreenQuad;

// Horizontal fills from the left, Vertical from the bottom, Radial clockwise from the top.
ORVANE_ENUM(EFillMethod, None = 0, Horizontal, Vertical, Radial);

/// How a sprite is put into its rectangle.
struct SpriteStyle {
    Color tint{1, 1, 1, 1};
    bool greyscale = false;
    bool flipX = false;
    bool flipY = false;
    /// A sprite that has slice borders keeps them at this many local units a picture pixel; 0 stretches it whole.
    float sliceScale = 1;
    EFillMethod fill = EFillMethod::None;
    float fillAmount = 1;
    /// Fills from the other side, or anticlockwise.
    bool fillReversed = false;
    /// For things of ever-changing size, such as particles: any picture near the right size will do.
    bool transient = false;
};

/// Draws one frame. Each call takes a transform and a rectangle in that transform's local space, y up; the view then
/// carries it to the screen. Whatever falls outside the clip costs next to nothing.
class Painter {
public:
    Painter(IGraphicsDevice& device, TextureCache& textures, Font& font);

    void BeginFrame(Color background);
    /// Sprites, rectangles and texts that reached the screen since the frame began.
    int DrawnCount() const { return _drawnCount; }

    /// To screen pixels (from the top left corner, y down). The renderer resets it for each drawable.
    const Transform& View() const { return _view; }
    void SetView(const Transform& view) { _view = view; }

    void DrawSprite(const Sprite& sprite, const Transform& transform, const Rect& rect, const SpriteStyle& style = {});
    void DrawRect(const Transform& transform, const Rect& rect, Color color);
    /// `corner` is the top left corner of the text's box. `color` is for characters that markup does not colour; its
    /// alpha fades the whole text.
    void DrawText(const TextLayout& text, const Transform& transform, Vector2 corner, Color color);

    /// Narrows the clip to the rectangle's upright bounds on the screen.
    void PushClip(const Transform& transform, const Rect& rect);
    void PopClip();
    bool IsVisible(const Transform& transform, const Rect& rect) const;

private:
    ScreenQuad ToScreen(const Transform& transform, const Rect& rect) const;
    void DrawStretched(const Sprite& sprite, ScreenQuad quad, const SpriteStyle& style);
    void DrawSliced(const Sprite& sprite, ScreenQuad quad, Vector2 localSize, const SpriteStyle& style);
    void DrawPiece(const Raster& raster, const PixelRect& source, const ScreenQuad& quad, Pixel tint);
    void DrawSector(const Sprite& sprite, const ScreenQuad& quad, const SpriteStyle& style);
    void PushClip(const PixelRect& area);

    IGraphicsDevice& _device;
    TextureCache& _textures;
    Font& _font;
    Transform _view;
    std::vector<PixelRect> _clips;
    int _drawnCount = 0;
};

} // namespace Orvane
