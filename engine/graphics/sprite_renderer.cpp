/*
 * Draws a named sprite at its object's place, once or repeated as tiles. Size and pivot come from
 * the settings when given and otherwise from the sprite, converted from picture pixels to world
 * units. LocalBounds combines them, and Draw uses it both as the picture's rectangle and as the
 * area to tile.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace Orvane {

void SpriteRenderer::SetSprite(std::string_view name) {
    // Setting the same name again costs no lookup.
    if (_spriteName != name) {
        _spriteName = name;
        _sprite = GetRenderer().FindSprite(name);
    }
}

Vector2 SpriteRenderer::Size() const {
    return _size.value_or(_sprite ? _sprite->Size() / Sprite::PIXELS_PER_UNIT : Vector2(0));
}

Rect SpriteRenderer::LocalBounds() const {
    Vector2 pivot = _pivot.value_or(_sprite ? _sprite->Pivot() : Vector2(0.5f));
    // Mirroring moves the covered area across the pivot: a width of 4 with pivot 0.25 covers -1 to
    // 3, and -3 to 1 when flipped.
    pivot = {_style.flipX ? 1 - pivot.x : pivot.x, _style.flipY ? 1 - pivot.y : pivot.y};
    return {-pivot * Size(), (1.0f - pivot) * Size()};
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!_sprite) {
        return;
    }
    // Works on a copy, since dividing the member's slice scale would shrink it further with every
    // draw.
    SpriteStyle style = _style;
    style.tint = DrawnColor();
    style.sliceScale /= Sprite::PIXELS_PER_UNIT;
    const Rect bounds = LocalBounds();
    if (!_isTiled) {
        painter.DrawSprite(*_sprite, Object().World(), bounds, style);
        return;
    }
    const Vector2 tile = _sprite->Size() / Sprite::PIXELS_PER_UNIT;
    // Rounds up to cover the whole area: 2.5 tiles across become 3 columns, and the clip cuts off
    // the surplus half. A loaded sprite's size is above 0, so the division holds.
    const glm::ivec2 count = glm::ceil(bounds.Size() / tile);
    painter.PushClip(Object().World(), bounds);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vector2 corner = bounds.min + tile * Vector2(column, row);
            painter.DrawSprite(*_sprite, Object().World(), {corner, corner + tile}, style);
        }
    }
    // Must pair with the push above, so no return may come between them.
    painter.PopClip();
}

void SpriteRenderer::Configure(const JsonView& settings) {
    WorldGraphic::Configure(settings);
    // Without a "sprite" setting the name is empty, and Draw then does nothing.
    SetSprite(settings.Get("sprite", std::string()));
    settings.Read("size", _size);
    settings.Read("pivot", _pivot);
    settings.Read("tiled", _isTiled);
    settings.Read("greyscale", _style.greyscale);
    settings.Read("flipX", _style.flipX);
    settings.Read("flipY", _style.flipY);
    settings.Read("sliceScale", _style.sliceScale);
    settings.Read("fill", _style.fill);
    settings.Read("fillAmount", _style.fillAmount);
    settings.Read("fillReversed", _style.fillReversed);
}

} // namespace Orvane
