#pragma once

#include <vector>

#include "framework/core/injection/i_service_provider.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "game/data/chest/gift_data.h"
#include "game/ui/hud/sliding_offer.h"

namespace Pellory {

/// Tells that the investor is visiting; a tap opens her offer.
class MenuInvestorOffer final : public SlidingOffer {
public:
    void Initialization(IServiceProvider& services);

private:
    void Configure(const JsonView& settings) override;
    void Show(const GiftData& giftData);
    void OnShowOfferClicked();

    /// In the order of the gift types.
    std::vector<SceneObject*> _investors;
    IScreenStack* _screenStack = nullptr;
    GiftData _giftData;
};

} // namespace Pellory
