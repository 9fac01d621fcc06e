/*
 * Declares the screen named by ScreenNames::NEW_LEVEL_UNLOCKED, which overrides the configure,
 * initialise and show steps of BaseScreenItem. It keeps only pointers to its parts and services,
 * so forward declarations of Image, Label and ILevelService are enough here.
 */
#pragma once

#include "framework/core/event/i_event.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "framework/presentation/localize/i_localize.h"
#include "framework/presentation/ui/base_screen_item.h"
#include "game/data/keys/screen_names.h"
#include "game/pellory.h"

namespace Orvane {
class Image;
class Label;
} // namespace Orvane

namespace Pellory {

class ILevelService;

/// Greets the player in a new restaurant, which opens once the greeting is confirmed.
class NewLevelUnlockedScreen final : public BaseScreenItem {
public:
    static constexpr std::string_view SCREEN_NAME = ScreenNames::NEW_LEVEL_UNLOCKED;

    std::string_view ScreenName() const override { return SCREEN_NAME; }
    void OnInitialized() override;
    void OnShow(Action<> onClose, bool showAnimation) override;

private:
    void Configure(const JsonView& settings) override;
    void OnConfirmClicked();

    Image* _levelIcon = nullptr;
    Label* _levelLabel = nullptr;

    // Null until assigned, so nothing may use them earlier. The class declares no destructor that
    // would delete them.
    IEvent* _event = nullptr;
    ILevelService* _levelService = nullptr;
    IAnalytic* _analytic = nullptr;
    ILocalize* _localizeSystem = nullptr;
};

} // namespace Pellory
