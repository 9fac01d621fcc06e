/*
 * Registers the widget behaviours with the registry, each under a name of its own. The names are
 * strings independent of the classes, so renaming a class does not change what settings must say;
 * LocalizationUpdateTextHandler, for one, goes by "Term".
 */
#include "game/ui/widgets/widget_behaviours.h"

#include "game/ui/widgets/ad_cooldown.h"
#include "game/ui/widgets/ad_marks.h"
#include "game/ui/widgets/first_loading.h"
#include "game/ui/widgets/localization_update_text_handler.h"
#include "game/ui/widgets/reminder_marker.h"
#include "game/ui/widgets/sprite_button.h"
#include "game/ui/widgets/tab_controller.h"
#include "game/ui/widgets/text_particle.h"
#include "game/ui/widgets/timer_bar.h"
#include "game/ui/widgets/toast_popup.h"

namespace Pellory {

void RegisterWidgetBehaviours(BehaviourRegistry& registry) {
    registry.Add<AdCooldown>("AdCooldown")
        .Add<AdMarks>("AdMarks")
        .Add<FirstLoading>("FirstLoading")
        .Add<ReminderMarker>("ReminderMarker")
        .Add<LocalizationUpdateTextHandler>("Term")
        .Add<SpriteButton>("SpriteButton")
        .Add<TabController>("TabController")
        .Add<TextParticle>("TextParticle")
        .Add<TimerBar>("TimerBar")
        .Add<ToastPopup>("ToastPopup");
}

} // namespace Pellory
