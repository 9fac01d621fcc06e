#pragma once

#include "engine/base/trackable.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "game/pellory.h"

namespace Orvane {
class Button;
} // namespace Orvane

namespace Pellory {

/// Clears the interface away from the restaurant, for taking pictures. It is hidden from players.
class HideHUDButton final : public Trackable {
public:
    HideHUDButton(Button& button, IScreenStack& screenStack);

private:
    void OnClicked();

    IScreenStack& _screenStack;
};

} // namespace Pellory
