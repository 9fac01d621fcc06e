#pragma once

#include "engine/scene/behaviour.h"
#include "game/data/common/e_reminder_type.h"
#include "game/pellory.h"

namespace Orvane {
class Animation;
} // namespace Orvane

namespace Pellory {

class ILevelService;
class IReminderGameObject;
class IReminderService;

/// The bouncing mark with which a control reminds the player of itself.
class ReminderMarker final : public Behaviour {
public:
    /// Makes `owner` the one marker of that type, if the loaded level has such a reminder at all.
    static void Enrol(IReminderGameObject& owner, EReminderType type, IReminderService& reminders,
                      const ILevelService& levels);

    void Show() const;
    void Hide() const;

private:
    void Configure(const JsonView& settings) override;

    Animation* _animation = nullptr;
};

} // namespace Pellory
