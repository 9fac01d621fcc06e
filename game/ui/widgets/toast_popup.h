#pragma once

#include "engine/scene/behaviour.h"
#include "framework/presentation/localize/i_localize.h"
#include "framework/presentation/ui/i_toast_item.h"
#include "game/pellory.h"

namespace Orvane {
class Animation;
class Label;
class RectTransform;
} // namespace Orvane

namespace Pellory {

/// One toast: it fits itself to its text, stays a moment and fades away.
class ToastPopup final : public Behaviour, public IToastItem {
public:
    static constexpr float BACKGROUND_ADD_SIZE = 200.0f;

    bool Activation() const override { return _activation; }
    void SetActivation(bool activation) override { _activation = activation; }
    Vector2 Position() const override { return Object().Position(); }
    void SetPosition(Vector2 position) override;
    void SetData(std::string_view context) override;
    void Initialization() override {}

private:
    void Configure(const JsonView& settings) override;
    Routine HideLater();
    /// Across the middle of the screen from the finger, which has most likely just tapped what the toast is about.
    void StandClearOfTheFinger();
    void OnDestroy() override;
    /// A toast holds a text, not its term, so it cannot be told again in another language: it goes at once.
    void OnLanguageChanged();

    Label* _toastText = nullptr;
    Animation* _animation = nullptr;
    RectTransform* _backgroundRectTransform = nullptr;
    /// Where the template places it, above the middle of the screen.
    Vector2 _place{0.0f};
    bool _activation = false;
    Handle<ILocalize> _localize;
    RoutineHandle _hiding;
};

} // namespace Pellory
