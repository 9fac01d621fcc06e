#pragma once

#include "game/services/reminder/reminder.h"
#include "game/services/reminder/reminder_services.h"

namespace Pellory {

class CoinCurrency;

/// Marks the renovate button from the moment a renovation is possible until the player looks at it.
class RenovateReminder final : public Reminder {
public:
    RenovateReminder(const ReminderServices& services, IReminderGameObject& marker);

    bool ShouldShow() const override;
    void Initialization() override;
    void Discard() override;

private:
    void SetListening(bool isListening);
    void OnCoinValueChanged(const CoinCurrency& coins);
    void OnScreenOpened(std::string_view screenName);

    const ReminderServices& _services;
};

} // namespace Pellory
