#pragma once

#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/presentation/localize/i_localize.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "framework/presentation/ui/i_toast.h"
#include "game/pellory.h"

namespace Pellory::ToastExtension {

inline constexpr float TOAST_SECONDS = 1.5f;

/// Called at every start.
void Initialize(ILocalize& localize);
void ShowLocalizedToast(IToast& toast, std::string_view localizeKey);

} // namespace Pellory::ToastExtension

namespace Pellory::ButtonExtension {

/// Called at every start.
void Initialize(IScreenStack& screenStack);
void SetCloseButtonListener(Button& closeButton, std::string_view screenName);

} // namespace Pellory::ButtonExtension

namespace Pellory::UIExtension {

/// Something covers or dims the restaurant.
bool IsFreezeCameraMovement(const IScreenStack& screenHandler);

} // namespace Pellory::UIExtension

namespace Pellory::RectTransformExtension {

void ChangeYPosition(RectTransform& rectTransform, int y);

} // namespace Pellory::RectTransformExtension
