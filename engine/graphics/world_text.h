#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/text_layout.h"
#include "engine/graphics/world_graphic.h"

namespace Orvane {

/// A text in the world, in a box centred on its object. Font sizes are in picture pixels, a hundred to the unit.
class WorldText final : public WorldGraphic {
public:
    const std::string& Text() const { return _layout.Text(); }
    void SetText(std::string_view text) { _layout.SetText(text); }
    const TextLayout& Layout() const { return _layout; }

    void Draw(Painter& painter) override;

private:
    void Configure(const JsonView& settings) override;

    TextLayout _layout;
};

} // namespace Orvane
