/*
 * Offers hero-of-the-day and hero pack features to the rest of the game through IRewardService.
 * Collaborators arrive by reference in the constructor, and Initialization is a separate step
 * after it. Queries are const, while refreshes, purchases and slot counts change state. That state
 * sits in a data model and configs reached by pointer, in the lists of packs and their cards, and
 * in a badge flag. Private handlers take in a purchase, a bought hero pack and an opened screen.
 */
#pragma once

#include <initializer_list>

#include "engine/base/handle.h"
#include "framework/core/event/i_event.h"
#include "framework/core/injection/needs.h"
#include "framework/core/pool/i_pool.h"
#include "framework/core/resource/i_variable_database.h"
#include "framework/core/storage/i_storage.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "game/data/common/e_chest_card_source.h"
#include "game/services/abstraction/i_reward_service.h"

namespace Orvane {
class Engine;
class Random;
} // namespace Orvane

namespace Pellory {

// References, pointers and template arguments are the only uses of these types here, so declaring
// them is enough. A member held by value would need the full header.
class HeroOfDayDataModel;
class IChestService;
class ICurrencyService;
class IHeroPackCard;
class IHeroService;
class IPurchaseResult;
class IRemoteService;
class ITimeService;
class RewardConfigs;

/// Rolls the heroes of the day, prices their redraws, and looks after the hero packs' cards.
class RewardService final : public IRewardService, public Trackable {
public:
    using Dependencies = Needs<IPool&, IVariableDatabase&, IEvent&, IHeroService&, IStorage&, ICurrencyService&,
                               ITimeService&, IChestService&, IScreenStack&, IAnalytic&, IRemoteService&, Engine&>;

    // The parameters repeat the types in Dependencies in the same order, so a new collaborator has
    // to be added to both lists.
    RewardService(IPool& pool, IVariableDatabase& variableDatabase, IEvent& event, IHeroService& heroService,
                  IStorage& storage, ICurrencyService& currencyService, ITimeService& timeService,
                  IChestService& chestService, IScreenStack& screenStack, IAnalytic& analytic,
                  IRemoteService& remoteService, Engine& engine);

    void Initialization();

    TimeSpan FreeRefreshRemainTime() const override;
    int RefreshPrice() const override;
    // Returns the stored flag without working anything out, so it is cheap to ask often but only
    // as fresh as the last write to the flag.
    bool CanShowHeroOfDayBadge() const override { return _canShowHeroOfDayBadge; }

    const HeroPackData* GetHeroPackDataByItemPackName(std::string_view packName) const override;
    const HeroPackData* GetHeroTeam(std::string_view heroName) const override;
    void CreateHeroPackCards(SceneObject& parent) override;
    void CreateNewHeroCards() override;
    void RefreshHeroOfDay() override;
    std::string GetHeroPackNameByIndex(int index) const override;
    EPurchaseResult Increase2XRefreshPrice() override;
    bool CanRefreshCards() const override;
    void SetHeroOfDayCardPurchaseState(int cardIndex, bool isPurchased) override;
    void ResetFreeRefreshTime() override;
    HeroOfDayCardData GetHeroOfDayAt(int index) const override;
    EPurchaseType GetHeroPurchaseTypeAt(int cardIndex) const override;
    const HeroChestCartBaseData* GetFirstNotOwnedHeroCard(EChestCardRarity rarity) const override;
    // Both row queries take the exceptions and rarity that GetCandidates takes; the open sources
    // are the one argument it adds. The span only views the caller's names, which must stay alive
    // during the call.
    Heroes GetAllCandidateHeroesOfHeroOfDayFirstRow(std::span<const std::string> exceptions,
                                                    EChestCardRarity rarity) const override;
    Heroes GetAllCandidateHeroesOfHeroOfDaySecondRow(std::span<const std::string> exceptions,
                                                     EChestCardRarity rarity) const override;
    const ChestCardBaseData* GetRandomCart(const ChestCardData& cartData) override;
    void CheckUnlockHeroOfDayButtonState(bool unlocked) override;
    void AddHeroOfDaySlotCount(std::string_view keyName, std::string_view state, int index) override;
    int GetHeroOfDayGemPrice(int cardIndex) const override;
    const HeroChestCartBaseData* GetRandomHero(EChestCardRarity rarity) const override;
    std::string GetHeroOfDayNameByPackageName(std::string_view packName, std::string_view prefix) const override;
    int GetHeroPackIndexByPackName(std::string_view packName) const override;
    void HeroPackCardsOnShow() override;
    int GetFirstHeroPackNameGreaterThanOrEqualTo(int startIndex) const override;

private:
    /// Heroes of any other source than the open ones are offered only to a player who owns them.
    Heroes GetCandidates(std::span<const std::string> exceptions, EChestCardRarity rarity,
                         std::initializer_list<EChestCardSource> openSources) const;
    void CountRowPurchase(int cardIndex);

    // ShopService::Sell builds the result it broadcasts as a local, so this reference must not be
    // kept after the call. Copy out whatever is needed later.
    void OnPurchaseSucceeded(const IPurchaseResult& result);
    void OnHeroPackBought(const HeroPackData& heroPack);
    void OnScreenOpened(std::string_view screenName);

    IPool& _pool;
    IVariableDatabase& _variableDatabase;
    IEvent& _event;
    IHeroService& _heroService;
    ICurrencyService& _currencyService;
    ITimeService& _timeService;
    IChestService& _chestService;
    IScreenStack& _screenStack;
    IAnalytic& _analytic;
    IRemoteService& _remoteService;
    // Has to be bound in the constructor like the other references, although no Random is passed
    // in. The parameters without a field of their own are the storage and the engine.
    Random& _random;

    // Not owned: the class declares no destructor, so nothing behind this pointer or the configs
    // is freed with the service.
    HeroOfDayDataModel* _dataModel = nullptr;
    const RewardConfigs* _rewardConfigs = nullptr;
    // Plain pointers, so clearing the list destroys no pack, and the data they point at must
    // outlive the list.
    std::vector<const HeroPackData*> _heroPacks;
    std::vector<Handle<IHeroPackCard>> _heroPackCards;
    bool _canShowHeroOfDayBadge = false;
};

} // namespace Pellory
