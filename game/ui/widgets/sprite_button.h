#pragma once

#include "engine/base/signal.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_handlers.h"
#include "game/pellory.h"

namespace Orvane {
class SpriteRenderer;
class TapArea;
} // namespace Orvane

namespace Pellory {

/// A sprite in the world that can be tapped: within its TapArea, or its own bounds if it has none. A drag is no tap.
class SpriteButton final : public Behaviour, public IPointerHandler, public IDragHandler {
public:
    Signal<>& OnClick() { return _onClick; }

    bool Activation() const { return Object().IsActiveSelf(); }
    void SetActivation(bool state) { SetActive(state); }
    bool Interactive() const { return _interactive; }
    /// Off, it is tinted and lets the pointer through.
    void SetInteractive(bool interactive);

    SpriteRenderer& GetSpriteRenderer() const { return *_spriteRenderer; }
    void SetSpriteRenderer(SpriteRenderer& spriteRenderer) { _spriteRenderer = &spriteRenderer; }
    void SetDisableColor();
    void SetEnableColor();
    void SetSprite(std::string_view sprite);

private:
    void Configure(const JsonView& settings) override;
    void Awake() override;
    /// A hidden button never hears the end of its drag.
    void OnDisable() override { _isDraged = false; }
    void OnPointerClick(const PointerEvent& event) override;
    void OnDrag(const PointerEvent&) override { _isDraged = true; }
    void OnEndDrag(const PointerEvent&) override { _isDraged = false; }

    Signal<> _onClick;
    bool _interactive = true;
    Color _disableColor{1.0f, 1.0f, 1.0f, 0.5f};
    SpriteRenderer* _spriteRenderer = nullptr;
    TapArea* _collider = nullptr;
    bool _isDraged = false;
};

} // namespace Pellory
