#pragma once

#include <cstdint>
#include <limits>

#include "engine/base/date_time.h"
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
class ITimeService;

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
    /// The game clock's span in which the shown second holds; outside it, the time left is read again.
    DateTime _shownFrom;
    DateTime _shownUntil;

    IScreenStack* _screenStack = nullptr;
    IPackOffersService* _packOffersService = nullptr;
    ITimeService* _timeService = nullptr;
};

} // namespace Pellory
