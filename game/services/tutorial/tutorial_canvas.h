#pragma once

#include <span>

#include "engine/animation/animation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/injection/i_service_provider.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "game/services/tutorial/bold_objects.h"
#include "game/services/tutorial/e_hand_approach.h"

namespace Pellory {

/// The tutorial's overlay: a hand that follows its target, over a panel that blocks every touch but the wanted one.
/// It steps aside by itself while the idle income is being offered, so that the player can always take that first.
class TutorialCanvas final : public Behaviour {
public:
    static constexpr std::string_view TEMPLATE_NAME = "TutorialCanvas";
    static constexpr std::string_view TUTORIAL_ARROW_START_ANIMATION = "TutorialArrowStart";
    static constexpr std::string_view TUTORIAL_ARROW_LOOP_ANIMATION = "TutorialArrowLoop";

    void Initialazation(IServiceProvider& serviceProvider);

    /// From SetArrowPosition until SetArrowDisable.
    bool IsInTutorial() const { return _pointer.has_value(); }
    /// What the hand is visibly pointing at, if anything.
    SceneObject* Target() const;

    /// The hand comes from above the target, or from below when upside down, and rests its finger just inside the
    /// edge on that side of an interface control.
    void SetArrowPosition(SceneObject& target, bool isInUI, bool isUpsideDown, bool isShowDarkPanel,
                          std::span<SceneObject* const> boldObjects);
    void SetArrowPosition(SceneObject& target, bool isInUI, bool isUpsideDown, bool isShowDarkPanel,
                          std::initializer_list<SceneObject*> boldObjects);
    /// The same from any side, the hand turned to point across from it.
    void SetArrowPosition(SceneObject& target, bool isInUI, EHandApproach approach, bool isShowDarkPanel,
                          std::span<SceneObject* const> boldObjects);
    void SetArrowPosition(SceneObject& target, bool isInUI, EHandApproach approach, bool isShowDarkPanel,
                          std::initializer_list<SceneObject*> boldObjects);
    void SetArrowDisable();

private:
    struct Pointer {
        Handle<SceneObject> target;
        bool isInUI;
        EHandApproach approach;
        bool isShowDarkPanel;
        std::vector<Handle<SceneObject>> boldObjects;
    };

    void Configure(const JsonView& settings) override;
    void Update() override;
    void UpdateTask();
    void Show();
    void Hide();
    bool IsShown() const { return _blockPanel->IsActiveSelf(); }
    void FollowTarget();
    /// As large as the hand can be, up to its full size, and staying inside the window with its finger at `finger`
    /// when lifted by its tap; not below a size where it would look like a speck.
    float HandScaleInWindow(Vector2 finger, EHandApproach approach) const;

    Canvas* _tutorialCanvas = nullptr;
    RectTransform* _tutorialHand = nullptr;
    RectTransform* _hand = nullptr;
    SceneObject* _blockPanel = nullptr;
    SceneObject* _darkPanel = nullptr;
    Animation* _animation = nullptr;
    /// How far the tapping clip lifts the hand, in canvas pixels: the clip alone says.
    float _handLift = 0.0f;
    IScreenStack* _screens = nullptr;
    std::optional<Pointer> _pointer;
    BoldObjects _boldObjects;
};

} // namespace Pellory
