#pragma once

namespace Pellory {

/// The animated marker that a reminder shows and hides.
class IReminderGameObject {
public:
    virtual ~IReminderGameObject() = default;

    virtual void ShowReminder() = 0;
    virtual void HideReminder() = 0;
};

} // namespace Pellory
