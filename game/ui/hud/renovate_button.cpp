/*
 * Joins the footer button to a click action chosen by the caller and to the reminder of the
 * current level. Each finished level load hides the mark and enrols the button again.
 */
#include "game/ui/hud/renovate_button.h"

#include "engine/ui/button.h"
#include "game/data/common/event_extension.h"
#include "game/ui/widgets/reminder_marker.h"

namespace Pellory {

void RenovateButton::Configure(const JsonView&) {
    _reminder = Part<ReminderMarker>("reminder");
}

void RenovateButton::Initialize(IReminderService& reminderService, ILevelService& levelService, IEvent& event,
                                Action<> onClick) {
    _reminderService = &reminderService;
    _levelService = &levelService;
    Part<Button>()->Clicked.Add(std::move(onClick));
    ListenToEvent<EEventType::OnLoadLevelDone>(event, {this, &RenovateButton::OnLoadLevelDone});
}

void RenovateButton::OnLoadLevelDone() {
    // Hidden before enrolling, so that a mark from the previous level does not stay.
    HideReminder();
    ReminderMarker::Enrol(*this, EReminderType::Renovate, *_reminderService, *_levelService);
}

void RenovateButton::ShowReminder() {
    _reminder->Show();
}

void RenovateButton::HideReminder() {
    _reminder->Hide();
}

} // namespace Pellory
