/*
 * Links a graphic to the rectangle of its object, which then hears of changes in its content.
 */
#include "engine/ui/ui_graphic.h"

#include "engine/graphics/renderer.h"
#include "engine/scene/engine.h"

namespace Orvane {

void UiGraphic::Awake() {
    _rect = &GetRect();
    if (_rect->_graphic) {
        throw DataError("\"" + Object().Path() + "\" has two graphics; give one of them a child of its own");
    }
    _rect->_graphic = this;
    _rect->MarkDirty();
}

void UiGraphic::ContentChanged() {
    // There is no link before Awake, which marks the rectangle dirty itself and so covers earlier
    // changes.
    if (_rect) {
        _rect->OnContentChanged();
    }
}

Renderer& UiGraphic::GetRenderer() {
    if (!_renderer) {
        _renderer = &GetEngine().GetSystem<Renderer>();
    }
    return *_renderer;
}

} // namespace Orvane
