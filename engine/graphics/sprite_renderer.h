#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/painter.h"
#include "engine/graphics/world_graphic.h"

namespace Orvane {

/// A sprite in the world, tinted by the graphic's colour.
class SpriteRenderer final : public WorldGraphic {
public:
    const std::string& SpriteName() const { return _spriteName; }
    /// An empty name draws nothing.
    void SetSprite(std::string_view name);

    /// In world units; the sprite's own size unless one was set. A sprite with slice borders keeps them as they are.
    Vector2 Size() const;
    void SetSize(Vector2 size) { _size = size; }
    /// What it covers, in its object's space.
    Rect LocalBounds() const;

    bool IsGreyscale() const { return _style.greyscale; }
    void SetGreyscale(bool isGreyscale) { _style.greyscale = isGreyscale; }
    bool FlipX() const { return _style.flipX; }
    /// Mirrors it about its pivot.
    void SetFlipX(bool flip) { _style.flipX = flip; }
    float FillAmount() const { return _style.fillAmount; }
    void SetFillAmount(float amount) { _style.fillAmount = Clamp01(amount); }

    void Draw(Painter& painter) override;

private:
    void Configure(const JsonView& settings) override;

    std::string _spriteName;
    const Sprite* _sprite = nullptr;
    std::optional<Vector2> _size;
    std::optional<Vector2> _pivot;
    bool _isTiled = false;
    SpriteStyle _style;
};

} // namespace Orvane
