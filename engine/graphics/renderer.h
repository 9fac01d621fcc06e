#pragma once

#include <memory>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/base/signal.h"
#include "engine/base/text.h"
#include "engine/scene/engine_system.h"

namespace Orvane {

class Camera;
class DrawList;
class Engine;
class Font;
class IGraphicsDevice;
class Painter;
class Sprite;
class TextureCache;

/// Draws the scene, and knows the screen, the camera, the font and the sprites.
class Renderer final : public EngineSystem {
public:
    Renderer(Engine& engine, IGraphicsDevice& device, Font& font);
    ~Renderer() override;

    /// In pixels.
    Vector2 ScreenSize() const;
    /// Raised at the start of the first frame at a new size.
    Signal<> ScreenResized;
    /// Always there: the renderer makes it, on the object "MainCamera".
    Camera& MainCamera() const { return *_camera; }
    Font& GetFont() const { return _font; }

    /// Null for an empty name. A sprite that is missing or unreadable is logged once, and is null too.
    const Sprite* FindSprite(std::string_view name);

    void BeginFrame() override;
    void Draw() override;
    /// Sprites, rectangles and texts in the last drawn frame.
    int DrawnCount() const;
    TextureCache& Textures() const { return *_textures; }

private:
    Engine& _engine;
    IGraphicsDevice& _device;
    Font& _font;
    Camera* _camera = nullptr;
    Vector2 _announcedSize;
    TextMap<std::unique_ptr<Sprite>> _sprites;
    std::unique_ptr<TextureCache> _textures;
    std::unique_ptr<Painter> _painter;
    std::unique_ptr<DrawList> _drawList;
};

} // namespace Orvane
