/*
 * Ties the screen, camera, font and sprites together and runs each drawn frame. Draw opens the
 * frame on the texture cache and the painter, gathers the scene from its root, draws it through
 * the camera's view and then closes the cache's frame. Sprites load on first request and are kept
 * by name, so their pointers hold for as long as the renderer does.
 */
#include "engine/graphics/renderer.h"

#include <utility>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/font.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture_cache.h"
#include "engine/scene/engine.h"

namespace Orvane {

// Members are initialised in the order the class declares them: the texture cache has to stay
// declared before the painter, which is built on it.
Renderer::Renderer(Engine& engine, IGraphicsDevice& device, Font& font)
    : _engine(engine),
      _device(device),
      _font(font),
      _camera(&engine.CreateObject("MainCamera").AddBehaviour<Camera>(device)),
      _announcedSize(device.ScreenSize()),
      _textures(std::make_unique<TextureCache>(device, font)),
      _painter(std::make_unique<Painter>(device, *_textures, font)),
      _drawList(std::make_unique<DrawList>()) {}

// Defined here because the owned types are only declared in the header, and deleting them needs
// their full definitions.
Renderer::~Renderer() = default;

Vector2 Renderer::ScreenSize() const {
    return _device.ScreenSize();
}

const Sprite* Renderer::FindSprite(std::string_view name) {
    if (name.empty()) {
        return nullptr;
    }
    if (const auto known = _sprites.find(name); known != _sprites.end()) {
        return known->second.get();
    }
    // The entry is made before loading. When loading fails it stays null, and later requests find
    // it without reading the file or logging again.
    std::unique_ptr<Sprite>& sprite = _sprites[std::string(name)];
    try {
        sprite =
            std::make_unique<Sprite>(std::string(name), _engine.Assets().ReadFile(fmt::format("art/{}.svg", name)));
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot load the sprite \"{}\": {}", name, error.what());
    }
    return sprite.get();
}

void Renderer::BeginFrame() {
    // Stores the new size while comparing the old one, so a change is announced once.
    if (std::exchange(_announcedSize, ScreenSize()) != ScreenSize()) {
        ScreenResized();
    }
}

void Renderer::Draw() {
    _textures->BeginFrame(_engine.Time().frame);
    _painter->BeginFrame(_camera->BackgroundColor());
    _drawList->Gather(_engine.Root());
    _drawList->Draw(*_painter, _camera->View());
    _textures->EndFrame();
    _font.WarmUp();
}

int Renderer::DrawnCount() const {
    return _painter->DrawnCount();
}

} // namespace Orvane
