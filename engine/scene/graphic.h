#pragma once

#include "engine/base/color.h"
#include "engine/scene/behaviour.h"

namespace Orvane {

/// Base of all that is drawn: what clips and tweens need to tint or fade it.
class Graphic : public Behaviour {
public:
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// The colour with the opacity of the objects above worked in.
    Color DrawnColor() const { return _color.WithAlpha(_color.a * Object().WorldOpacity()); }

protected:
    void Configure(const JsonView& settings) override {
        settings.Read("color", _color);
        settings.Read("alpha", _color.a);
    }

private:
    Color _color;
};

} // namespace Orvane
