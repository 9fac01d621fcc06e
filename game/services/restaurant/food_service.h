#pragma once

#include <map>

#include "engine/base/handle.h"
#include "framework/core/event/i_event.h"
#include "framework/core/injection/needs.h"
#include "framework/core/pool/i_pool.h"
#include "game/services/abstraction/i_food_service.h"

namespace Pellory {

class RetaurantConfiguration;

/// Keeps the level's stations and dishes, and spreads orders so that slow foods are asked for less often.
class FoodService final : public IFoodService, public Trackable {
public:
    using Dependencies = Needs<IEvent&, IPool&>;

    FoodService(IEvent& event, IPool& pool);

    const std::vector<EFoodType>& AvailableFoodType() const override { return _availableFoodType; }
    const std::vector<EFoodType>& AllAvailableFoodType() const override { return _allAvailableFoodType; }
    int AvailableFoodCount() const override { return static_cast<int>(_availableFoodType.size()); }
    const std::vector<IFoodMaker*>& FoodMakers() const override { return _foodMakers; }
    void RegisterFoodMaker(IFoodMaker& foodMaker) override;
    void RegisterFoodMakerExist(IFoodMaker& foodMaker) override;
    void AddFoodPoint(EFoodType foodType, float point) override;
    EFoodType GetMinimumFoodPoint() const override;
    void CustomerReceivedFood(EFoodType foodType) override;
    CurrencyCarrier GetFoodMakerUnlockPrice(EFoodType foodType) const override;
    const std::string& GetFoodSprite(EFoodType foodType) const override;
    const std::string& GetFoodMakerSprite(EFoodType foodType) const override;
    IFoodMaker* GetFreeFoodMaker(EFoodType foodType) const override;
    IFood& CreateFood(EFoodType foodType) override;
    void RemoveFood(IFood& food) override;

private:
    void OnGetLevelConfiguration(const RetaurantConfiguration& configuration, int levelIndex);
    void OnLevelClose();
    float PointOf(EFoodType foodType) const;

    IEvent& _event;
    IPool& _pool;
    std::vector<IFoodMaker*> _foodMakers;
    std::vector<EFoodType> _availableFoodType;
    std::vector<EFoodType> _allAvailableFoodType;
    /// Grows with the cooking time of what is ordered; the lowest is ordered next.
    std::map<EFoodType, float> _foodChoosePoint;
    /// Dishes that are out of the pool.
    std::vector<Handle<IFood>> _foodTable;
    const RetaurantConfiguration* _restaurantConfiguration = nullptr;
};

} // namespace Pellory
