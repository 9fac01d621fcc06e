/*
 * Provokes a refusal in French and checks where its toast appears and when it goes. The
 * parameterised test opens a panel, taps a control that is refused, and finds the toast among the
 * visible labels by its translated text. It then compares the toast's bounds on screen with those
 * of the tapped object and of a second object that must stay in view. The last test raises one of
 * the same refusals and changes the language under it.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/hit_map.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_probe.h"
#include "framework/presentation/localize/i_localize.h"
#include "game/ui/widgets/toast_popup.h"
#include "tests/support/hud_fixture.h"

namespace Pellory::Testing {
namespace {

struct Refusal {
    std::string_view opener;
    std::string_view tapped;
    /// What the player was looking at when tapping.
    std::string_view kept;
    // A localisation key, not the text shown: the test translates it after switching to French,
    // and it also ends the generated test name.
    std::string_view term;
};

/// A refusal's toast, in French, on arriving in a restaurant with every screen, where the wallet is still empty.
class ToastTest : public HudFixture, public ::testing::WithParamInterface<std::tuple<ScreenSize, Refusal>> {
protected:
    // Takes the local rectangle through the view of the object's canvas, so that objects on
    // different canvases can be compared. The canvas is used unchecked, so the object must stand
    // under one.
    Rect ScreenRect(SceneObject& object) const {
        const Canvas* canvas = object.GetBehaviourInParents<Canvas>();
        return ScreenBounds(canvas->View(), object, RectTransform::Of(object).LocalRect());
    }
};

TEST_P(ToastTest, StandsClearOfWhatWasTapped) {
    const auto& [size, refusal] = GetParam();
    setup.size = size;
    StartIn(7);
    Get<ILocalize>().ChangeLanguage(ELanguageType::Fr);
    Tap(refusal.opener);
    Wait(1);
    Tap(refusal.tapped);
    Wait(0.3);

    // The bounds compared below come from the layout, so it is brought up to date first.
    GetEngine().GetSystem<CanvasSystem>().RefreshLayout();
    const std::string said = Get<ILocalize>().GetTermTranslation(refusal.term);
    // Kept in a local because `toast` is an iterator into it.
    const auto labels = UiProbe::VisibleLabels(GetEngine());
    const auto toast = std::ranges::find_if(labels, [&](const UiProbe::Text& text) {
        return text.text == said && text.object->GetBehaviourInParents<ToastPopup>();
    });
    ASSERT_NE(toast, labels.end()) << said;
    // Measures the label's parent rather than the label, so that what surrounds the text counts as
    // covering too.
    const Rect covered = ScreenRect(*toast->object->Parent());
    for (const std::string_view kept : {refusal.tapped, refusal.kept}) {
        SceneObject* object = GetEngine().Root().Find(kept);
        ASSERT_TRUE(object) << kept;
        EXPECT_TRUE(covered.Intersection(ScreenRect(*object)).IsEmpty()) << '"' << said << "\" covers " << kept;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ToastTest,
    ::testing::Combine(::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 2340}),
                       ::testing::Values(Refusal{"bar/upgradeButton", "content/0/purchase/upgradeWithCoinButton",
                                                 "content/0", "NoCoin"},
                                         Refusal{"selectDecorationButton", "DecorationInfoScreen/tabs/skinsTab",
                                                 "DecorationInfoScreen/cards/blessing", "Unlock_Next_Update"})),
    [](const auto& row) {
        // Gives names such as 540x960_NoCoin. GoogleTest accepts letters, digits and underscores
        // here, so a new term must keep to them.
        const ScreenSize size = std::get<0>(row.param);
        return fmt::format("{}x{}_{}", size.width, size.height, std::get<1>(row.param).term);
    });

// A toast holds a text and not its term, so one shown before a change of language goes with it, rather than speak on
// in the language left.
class ToastLanguageTest : public HudFixture {};

TEST_F(ToastLanguageTest, AToastGoesWhenTheLanguageChanges) {
    StartIn(7);
    Get<ILocalize>().ChangeLanguage(ELanguageType::Fr);
    Tap("selectDecorationButton");
    Wait(1);
    Tap("DecorationInfoScreen/tabs/skinsTab");
    Wait(0.3);
    const auto toasts = [&] {
        return std::ranges::count_if(UiProbe::VisibleLabels(GetEngine()), [](const UiProbe::Text& text) {
            return text.object->GetBehaviourInParents<ToastPopup>() != nullptr;
        });
    };
    // Without a toast to begin with, the count of zero at the end would prove nothing.
    ASSERT_EQ(toasts(), 1);
    Get<ILocalize>().ChangeLanguage(ELanguageType::En);
    Wait(0.1);
    EXPECT_EQ(toasts(), 0);
}

} // namespace
} // namespace Pellory::Testing
