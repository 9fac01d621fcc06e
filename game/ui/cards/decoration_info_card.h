#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/injection/i_service_provider.h"
#include "framework/presentation/localize/i_localize.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "framework/presentation/ui/i_toast.h"
#include "game/data/common/e_decoration_type.h"
#include "game/pellory.h"

namespace Pellory {

class IChestService;
class IDecorationService;

/// One kind of decoration in the overview: the active one and what it does, or a locked face.
class DecorationInfoCard final : public Behaviour {
public:
    static constexpr std::string_view EFFECT_REPLACE_STRING = "@VALUE";

    EDecorationType DecorationType() const { return _decorationType; }
    void Initialization(IServiceProvider& serviceProvider);
    void SetData();

private:
    void Configure(const JsonView& settings) override;
    void OnDecorationButtonClicked();

    EDecorationType _decorationType = EDecorationType::Blessing;
    Label* _titleLabel = nullptr;
    SceneObject* _unlockRoot = nullptr;
    SceneObject* _lockRoot = nullptr;
    SceneObject* _newBadge = nullptr;
    SceneObject* _canSwitchBadge = nullptr;
    Label* _description = nullptr;
    Image* _unlockImage = nullptr;
    Image* _lockedImage = nullptr;
    Button* _decorationButton = nullptr;
    IDecorationService* _decorationService = nullptr;
    IChestService* _chestService = nullptr;
    IToast* _toast = nullptr;
    IScreenStack* _screens = nullptr;
    ILocalize* _localize = nullptr;
    /// The active decoration of the kind; empty while the player has none.
    std::string _decorationName;
};

} // namespace Pellory
