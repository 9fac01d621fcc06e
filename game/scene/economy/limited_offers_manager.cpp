/*
 * Hands out pack offers as stars change and retires them from a looping timer. Initialization
 * starts both paths and must be called once the services are ready. The pack offers service holds
 * the offers and decides which is due or over; this class passes on its answers and broadcasts
 * them.
 */
#include "game/scene/economy/limited_offers_manager.h"

#include "game/data/common/event_extension.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_pack_offers_service.h"
#include "game/services/abstraction/i_restaurants_service.h"

namespace Pellory {
namespace {

constexpr float SWEEP_INTERVAL = 1.0f;

} // namespace

LimitedOffersManager::LimitedOffersManager(IEvent& event, IPackOffersService& packOffersService,
                                           ILevelService& levelService, ITimerTask& timerTask,
                                           IRestaurantsService& restaurantsService)
    : _event(event),
      _packOffersService(packOffersService),
      _levelService(levelService),
      _timerTask(timerTask),
      _restaurantsService(restaurantsService) {}

void LimitedOffersManager::Initialization() {
    ListenToEvent<EEventType::OnFoodCreatorStarChanged>(_event, {this, &LimitedOffersManager::FoodCreatorStarChanged});
    _timerTask.StartLoopTimerTask({this, &LimitedOffersManager::OnUpdate}, SWEEP_INTERVAL);
}

void LimitedOffersManager::FoodCreatorStarChanged(EFoodType, int, bool) {
    // The service is asked with a level number that starts at 1, so index 0 becomes 1.
    const std::optional<PackOfferState> offer = _packOffersService.PackOfferToGiveAndShow(
        _levelService.ActiveLevelIndex() + 1, _restaurantsService.TotalStarsInLevel());
    if (!offer || offer->OfferType() == EPackOffersTypes::None) {
        return;
    }
    _packOffersService.GivePackOffer(offer->OfferType());
    // An offer that is not new is still given, but not announced.
    if (offer->IsNew()) {
        BroadcastEvent<EEventType::OnPackOfferGave>(_event, offer->OfferType());
    }
}

void LimitedOffersManager::OnUpdate() {
    // Each tick retires at most one offer, so three that end together take three ticks. Removal
    // comes before the broadcast.
    if (const EPackOffersTypes ended = _packOffersService.GetPackOfferThatEnded(); ended != EPackOffersTypes::None) {
        _packOffersService.RemoveEndedOffer(ended);
        BroadcastEvent<EEventType::OnPackOfferEnded>(_event, ended);
    }
}

} // namespace Pellory
