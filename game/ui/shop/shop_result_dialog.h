#pragma once

#include "framework/core/event/i_event.h"
#include "framework/presentation/ui/base_screen_item.h"
#include "game/pellory.h"

namespace Pellory {

/// Says whether a purchase went through. The shop manager decides what follows it.
class ShopResultDialog final : public BaseScreenItem {
public:
    static constexpr std::string_view SCREEN_NAME = "ShopResultDialog";

    std::string_view ScreenName() const override { return SCREEN_NAME; }

    void SetData(bool isSuccess);

    void InjectProperties(IServiceProvider& services) override { services.SetProperties(_event); }
    void OnClose(float delay) override;

private:
    void Configure(const JsonView& settings) override;

    SceneObject* _dialogSuccessObject = nullptr;
    SceneObject* _dialogFailObject = nullptr;
    IEvent* _event = nullptr;
};

} // namespace Pellory
