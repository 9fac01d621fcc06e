#pragma once

#include <string_view>

#include "engine/base/delegate.h"
#include "game/data/common/e_chest_type.h"
#include "game/pellory.h"

namespace Pellory {

/// The screen on which a chest is opened.
class IChestScreen {
public:
    static constexpr std::string_view SCREEN_NAME = "ChestScreen";

    virtual ~IChestScreen() = default;

    /// Deals the chest and grants its cards at once; what follows is only the show.
    virtual void SetData(EChestType chestType, Action<> onClose) = 0;
};

} // namespace Pellory
