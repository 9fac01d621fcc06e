/*
 * Declares a service that pairs the choice of an investor's gift with a countdown for a free
 * chest, both reached through IGiftService. It holds its collaborators by reference, so they must
 * outlive it, and its own state is just the previous gift type and the first-time flag.
 */
#pragma once

#include "engine/scene/engine.h"
#include "framework/core/injection/needs.h"
#include "framework/core/storage/i_storage.h"
#include "game/services/abstraction/i_gift_service.h"

namespace Pellory {

// Forward declarations are enough because these types appear here only as references; code that
// calls into them needs their full headers.
class ILevelService;
class IRemoteService;
class IRestaurantsService;
class ITimeService;

/// Chooses the investor's gifts and times the free chest.
class GiftService final : public IGiftService {
public:
    static constexpr std::string_view FIRST_TIME_INVESTOR = "FIRST_TIME_INVESTOR";
    static constexpr std::string_view FREE_CHEST_TIMER = "FREE_CHEST_TIMER";
    static constexpr TimeSpan FREE_CHEST_TIME = TimeSpan::FromHours(3);

    using Dependencies =
        Needs<IRemoteService&, ILevelService&, IRestaurantsService&, ITimeService&, IStorage&, Engine&>;

    GiftService(IRemoteService& remoteService, ILevelService& levelService, IRestaurantsService& restaurantsService,
                ITimeService& timeService, IStorage& storage, Engine& engine);

    bool IsFirstTimeInvestor() const override;
    TimeSpan FreeChestRemainTime() const override;
    bool IsFreeChestAvailable() const override;
    float AvailableTimePercentage() const override;
    void InvestorFirstTimeDone() override;
    bool IsInvestorUnlocked() const override;
    GiftData GetInvestorGift() override;
    void TakeFreeChest() override;

private:
    EGiftTypes PickGiftType(int levelIndex);
    GiftData CoinGift(CurrencyCarrier income) const;

    // Starts at None, so no real gift type counts as the previous one at first.
    EGiftTypes _previousGift = EGiftTypes::None;
    IRemoteService& _remoteService;
    ILevelService& _levelService;
    IRestaurantsService& _restaurantsService;
    IStorage& _storage;
    // Mutable, so const members may write it too.
    mutable bool _isFirstTimeInvestor = true;
    // Members are initialised in declaration order, so _storage is bound before this one although
    // the constructor takes them the other way round.
    ITimeService& _timeService;
    Engine& _engine;
};

} // namespace Pellory
