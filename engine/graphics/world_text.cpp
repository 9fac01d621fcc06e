#include "engine/graphics/world_text.h"

#include "engine/graphics/painter.h"
#include "engine/graphics/sprite.h"

namespace Orvane {

void WorldText::Draw(Painter& painter) {
    Transform transform = Object().World();
    // A figure that turns round must not show its labels in a mirror.
    transform.scale = glm::abs(transform.scale) / Sprite::PIXELS_PER_UNIT;
    painter.DrawText(_layout, transform, _layout.Box() * Vector2(-0.5f, 0.5f), DrawnColor());
}

void WorldText::Configure(const JsonView& settings) {
    WorldGraphic::Configure(settings);
    TextStyle style;
    style.Read(settings);
    _layout.SetStyle(style);
    _layout.SetBox(settings.Get("size", Vector2(0)) * Sprite::PIXELS_PER_UNIT);
    _layout.SetText(settings.Get("text", std::string()));
}

} // namespace Orvane
