#pragma once

#include <cstdint>
#include <limits>

#include "engine/scene/behaviour.h"
#include "framework/core/injection/i_service_provider.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "game/data/common/e_pack_offers_types.h"
#include "game/pellory.h"

namespace Orvane {
class Label;
} // namespace Orvane

namespace Pellory {

class IPackOffersService;

/// The icon of one limited offer, with the time it has left.
class PackOfferButton final : public Behaviour {
public:
    void Initialization(IServiceProvider& services);

private:
    void Configure(const JsonView& settings) override;
    void Update() override;
    void UpdateState(EPackOffersTypes offerType);
    void OnOfferClicked();

    EPackOffersTypes _offerType = EPackOffersTypes::None;
    SceneObject* _timer = nullptr;
    Label* _timerLabel = nullptr;
    std::int64_t _shownSecond = std::numeric_limits<std::int64_t>::min();

    IScreenStack* _screenStack = nullptr;
    IPackOffersService* _packOffersService = nullptr;
};

} // namespace Pellory
