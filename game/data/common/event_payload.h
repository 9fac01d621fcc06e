#pragma once

#include <string_view>

#include "engine/base/geometry.h"
#include "game/data/common/e_event_type.h"
#include "game/pellory.h"

namespace Pellory {

// Nearly everything includes this header, so it names the payload types without including them.
class CoinCurrency;
class CurrencyCarrier;
class GiftBox;
class GiftData;
class HeroPackData;
class IBooster;
class IFood;
class ILevel;
class IPurchaseResult;
class IUpgradeDataItem;
class RetaurantConfiguration;
struct FestivalSessionData;
enum class EFestivalState : int;
enum class EFoodType : int;
enum class EPackOffersTypes : int;
enum class EReminderType : int;

template <class... Values>
struct Payload {};

/// The values that travel with an event. An event that is not listed below carries none.
template <EEventType>
struct EventPayload {
    using Type = Payload<>;
};

#define PELLORY_EVENT_PAYLOAD(event, ...)    \
    template <>                              \
    struct EventPayload<EEventType::event> { \
        using Type = Payload<__VA_ARGS__>;   \
    }

/// Has focus.
PELLORY_EVENT_PAYLOAD(OnApplicationStateChange, bool);
PELLORY_EVENT_PAYLOAD(OnCoinValueChanged, const CoinCurrency&);
/// How many were added.
PELLORY_EVENT_PAYLOAD(AddCustomer, int);
PELLORY_EVENT_PAYLOAD(OnWaiterAdded, int);
PELLORY_EVENT_PAYLOAD(OnChefAdded, int);
/// The stars before this one, and whether it adds a station. Sent before the save model changes.
PELLORY_EVENT_PAYLOAD(OnFoodCreatorStarChanged, EFoodType, int, bool);
/// The pointer's position on the screen.
PELLORY_EVENT_PAYLOAD(OnStartDrag, Vector2);
PELLORY_EVENT_PAYLOAD(OnEndDrag, Vector2);
PELLORY_EVENT_PAYLOAD(OnDrag, Vector2);
PELLORY_EVENT_PAYLOAD(OnStartLoadingLevel, ILevel*);
/// The level before this upgrade. Sent after the save model has changed.
PELLORY_EVENT_PAYLOAD(OnDeviceUpgraded, EFoodType, int);
/// The screen's name.
PELLORY_EVENT_PAYLOAD(OnScreenClosed, std::string_view);
PELLORY_EVENT_PAYLOAD(OnScreenOpened, std::string_view);
PELLORY_EVENT_PAYLOAD(OpeningUpgradeScreen, std::string_view);
PELLORY_EVENT_PAYLOAD(OnGiftBoxCreated, GiftBox*);
PELLORY_EVENT_PAYLOAD(OnFoodMakerBoxUnlocked, EFoodType);
PELLORY_EVENT_PAYLOAD(OnCustomerOrderGeted, EFoodType);
PELLORY_EVENT_PAYLOAD(OnGameItemUpgraded, const IUpgradeDataItem&);
/// The new total.
PELLORY_EVENT_PAYLOAD(OnGemAmountChange, int);
/// With its duration in seconds.
PELLORY_EVENT_PAYLOAD(OnBoosterStart, const IBooster&, float);
PELLORY_EVENT_PAYLOAD(OnBoosterEnd, const IBooster&);
/// The gems gained.
PELLORY_EVENT_PAYLOAD(AddGemAnimation, int);
/// The new hero, then the one it replaced, if any.
PELLORY_EVENT_PAYLOAD(OnHeroAsigned, std::string_view, std::string_view);
PELLORY_EVENT_PAYLOAD(OnHeroUnasigned, std::string_view);
PELLORY_EVENT_PAYLOAD(OnPurchaseFailed, const IPurchaseResult&);
PELLORY_EVENT_PAYLOAD(OnPurchaseSucceeded, const IPurchaseResult&);
PELLORY_EVENT_PAYLOAD(OnShowInvestor, const GiftData&);
PELLORY_EVENT_PAYLOAD(OnPackOfferBought, EPackOffersTypes);
PELLORY_EVENT_PAYLOAD(OnPackOfferGave, EPackOffersTypes);
PELLORY_EVENT_PAYLOAD(OnPackOfferEnded, EPackOffersTypes);
/// With the active level index. The configuration lives until `OnLevelClose`.
PELLORY_EVENT_PAYLOAD(OnGetLevelConfiguration, const RetaurantConfiguration&, int);
PELLORY_EVENT_PAYLOAD(OnCreateFood, IFood*);
/// The quest's index.
PELLORY_EVENT_PAYLOAD(OnFestivalQuestValueChanged, int);
PELLORY_EVENT_PAYLOAD(OnSellFood, EFoodType);
PELLORY_EVENT_PAYLOAD(OnGetCoinFromInvestor, CurrencyCarrier);
PELLORY_EVENT_PAYLOAD(OnUnlockFestivalChunk, std::string_view);
PELLORY_EVENT_PAYLOAD(OnReceiveFestivalData, const FestivalSessionData&);
/// After boosters.
PELLORY_EVENT_PAYLOAD(OnRecieveFoodCoin, CurrencyCarrier);
PELLORY_EVENT_PAYLOAD(OnFestivalStateChanged, EFestivalState);
PELLORY_EVENT_PAYLOAD(OnReminderDiscard, EReminderType);
/// Some quest reward is ready.
PELLORY_EVENT_PAYLOAD(OnQuestRewardStateChange, bool);
/// The slot's number, from 1.
PELLORY_EVENT_PAYLOAD(OnHeroSlotUnlocked, int);
PELLORY_EVENT_PAYLOAD(OnPlayUnlockedHeroSlotsAnimation, int);
PELLORY_EVENT_PAYLOAD(OnHeroPackBought, const HeroPackData&);
/// The product id.
PELLORY_EVENT_PAYLOAD(OnVendorPurchaseSucceeded, std::string_view);
PELLORY_EVENT_PAYLOAD(OnVendorPurchaseFailed, std::string_view);

#undef PELLORY_EVENT_PAYLOAD

} // namespace Pellory
