/*
 * Declares the chest service, which joins three sources: a saved model for the queue and the XP
 * chest, the configured card catalogue and the configured chest table. The inline getters forward
 * straight to the catalogue, so Initialization must have succeeded before they are called.
 * Pointers and spans handed out refer to configured data that this class does not own.
 */
#pragma once

#include "engine/base/trackable.h"
#include "engine/scene/engine.h"
#include "framework/core/event/i_event.h"
#include "framework/core/injection/needs.h"
#include "framework/core/resource/i_variable_database.h"
#include "framework/core/storage/i_storage.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "game/data/chest/chest_base_data.h"
#include "game/data/chest/chest_cart_collection.h"
#include "game/services/abstraction/i_chest_service.h"

namespace Pellory {

// Only a pointer to the model and a reference to the time service are held here, so their full
// definitions are needed in the source file alone.
class ChestDataModel;
class ITimeService;

/// Keeps the chest queue, deals chests and serves the card catalogue.
class ChestService final : public IChestService, public Trackable {
public:
    static constexpr std::string_view CHEST_DATA_COLLECTION = "ChestDataCollection";
    // Names the saved flag, so a changed value would make players who have unlocked the offer look
    // locked again.
    static constexpr std::string_view CHEST_OFFER_UNLOCKED_KEY = "CHEST_OFFER_UNLOCKED_KEY";

    using Dependencies =
        Needs<IStorage&, ITimeService&, IAnalytic&, IEvent&, IVariableDatabase&, IScreenStack&, Engine&>;

    // The references are kept for the life of the service, so each argument must outlive it.
    ChestService(IStorage& storage, ITimeService& timeService, IAnalytic& analytic, IEvent& event,
                 IVariableDatabase& variableDatabase, IScreenStack& screen, Engine& engine);
    void Initialization();

    TimeSpan RemainTimeToFreeChest() const override;
    int ChestCount() const override;
    // A view into the catalogue, not a copy. _cartCollection is null until Initialization, and
    // this getter and its neighbours dereference it unchecked.
    std::span<const HeroChestCartBaseData> HeroCardData() const override { return _cartCollection->HeroCardData(); }
    std::span<const ChestCardBaseData> DecorationCardData() const override {
        return _cartCollection->DecorationCardData();
    }
    std::span<const ChestCardBaseData> ChestCardData() const override { return _cartCollection->ChestCardData(); }
    const ChestCardBaseData& GemCard() const override { return _cartCollection->GemCard(); }
    const ChestCardBaseData& CoinCard() const override { return _cartCollection->CoinCard(); }
    const ChestCardBaseData& NoAdsCard() const override { return _cartCollection->NoAdsCard(); }
    const ChestCardBaseData& NewHeroSlotCard() const override { return _cartCollection->NewHeroSlotCard(); }
    bool IsChestOfferUnlocked() const override;
    void OpenChestByGem(EChestType chestType) override;
    // The qualified name picks the type; the method ChestCardData above hides it within this
    // class.
    std::vector<Pellory::ChestCardData> GetChestCards(EChestType chestType) override;
    ChestSprites GetChestSprite(EChestType chestType) const override;
    std::vector<EChestType> GetChestTypes() const override;
    void ShowChestByAds() override {}
    DateTime CalculateAdvertiseChestReadyDate() const override;
    // Null means that no card fits the rolled kind and rarity.
    const ChestCardBaseData* GetRandomCart(std::span<const std::string> ownedHeroes,
                                           const Pellory::ChestCardData& chestCardData) override;
    void AddChest(EChestType chestType) override;
    void UseLastChest() override;
    EChestType LastChestType() const override;
    std::string_view GetChestSoundName(EChestType chestType) const override;
    std::string GetDecorationSprite(std::string_view powerUpName) const override;
    const ChestCardBaseData* GetCartData(std::string_view decorationName) const override;
    void ChestOfferUnlocked() override;
    const HeroChestCartBaseData* FindHeroByName(std::string_view name) const override;
    std::string GetSpriteIcon(std::string_view activateHeroName) const override;
    const HeroChestCartBaseData* GetHeroBaseData(std::string_view heroName) const override;

    EChestType CurrentXpChest() const;
    void UnlockXpChest();

private:
    const ChestBaseData* FindChest(EChestType chestType) const;

    IVariableDatabase& _variableDatabase;
    IEvent& _event;
    ITimeService& _timeService;
    IAnalytic& _analytic;
    IScreenStack& _screen;
    IStorage& _storage;
    Engine& _engine;
    // Points at items owned by the loaded collection, in configured order, which is also the order
    // of GetChestTypes.
    std::vector<const ChestBaseData*> _chestDataTable;
    const ChestCartCollection* _cartCollection = nullptr;
    // Mutable so that the const getter can remember a true answer from storage.
    mutable bool _chestOfferUnlocked = false;
    ChestDataModel* _dataModel = nullptr;
};

} // namespace Pellory
