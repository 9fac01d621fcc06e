/*
 * Driven wholly by events: a change of coins may show the marker, and opening the renovate screen
 * hides it. Nothing happens between Initialization, which connects the two listeners, and the
 * first such event.
 */
#include "game/services/reminder/renovate_reminder.h"

#include "game/data/common/event_extension.h"
#include "game/data/keys/screen_names.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_restaurants_service.h"

namespace Pellory {

RenovateReminder::RenovateReminder(const ReminderServices& services, IReminderGameObject& marker)
    : Reminder(EReminderType::Renovate, marker, services.event), _services(services) {}

bool RenovateReminder::ShouldShow() const {
    // Level index 0 never shows the marker. At index 1 it may show with one screen open, but not
    // with two.
    return _services.restaurants.CanRenovate().AreMet() && _services.levels.ActiveLevelIndex() > 0 &&
           _services.screens.OpenScreenCount() < 2;
}

void RenovateReminder::Initialization() {
    SetListening(true);
}

void RenovateReminder::Discard() {
    SetListening(false);
}

void RenovateReminder::SetListening(bool isListening) {
    SetEventListener<EEventType::OnCoinValueChanged>(_event, isListening,
                                                     {this, &RenovateReminder::OnCoinValueChanged});
    SetEventListener<EEventType::OnScreenOpened>(_event, isListening, {this, &RenovateReminder::OnScreenOpened});
}

void RenovateReminder::OnCoinValueChanged(const CoinCurrency& /*coins*/) {
    // A false result does not hide a marker that is already showing; that is left to
    // OnScreenOpened.
    if (ShouldShow()) {
        Enable();
    }
}

void RenovateReminder::OnScreenOpened(std::string_view screenName) {
    if (screenName == ScreenNames::RENOVATE) {
        Disable();
    }
}

} // namespace Pellory
