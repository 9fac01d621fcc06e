/*
 * Fakes for the level, dishes, customers, tables and stations that the restaurant rules work on.
 * They start nothing by themselves: a test moves a dish, sets a flag or runs a frame, and the
 * rules read the result through the interfaces. The level factory hands its level over through the
 * engine's posted work, so the engine has to run before a test can use the level. Dishes and
 * customers are behaviours on scene objects, while tables and stations are plain objects which a
 * test can hold as members or locals.
 */
#pragma once

#include <algorithm>
#include <functional>

#include "engine/assets/assets.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/engine.h"
#include "framework/core/injection/needs.h"
#include "game/data/config/retaurant_configuration.h"
#include "game/services/abstraction/i_customer.h"
#include "game/services/abstraction/i_food.h"
#include "game/services/abstraction/i_food_maker.h"
#include "game/services/abstraction/i_food_table.h"
#include "game/services/abstraction/i_level.h"
#include "game/services/abstraction/i_level_factory.h"

/// A restaurant scene with no behaviour of its own, so that the rules can be driven by hand.
namespace Pellory::RulesTesting {

class FakeLevel final : public ILevel, public Trackable {
public:
    FakeLevel(std::string name, RetaurantConfiguration configuration)
        : _name(std::move(name)), _configuration(std::move(configuration)) {}

    RetaurantConfiguration& Configuration() override { return _configuration; }
    void Initialization(IServiceProvider&) override {}
    // The callback runs inside this call, so isNew has to be written first for a callback that
    // looks at it.
    void Setup(Action<ILevel&> onSetupDone, bool isNewLevel) override {
        isNew = isNewLevel;
        onSetupDone(*this);
    }
    void Close() override {}
    void LevelUpdate() override {}
    bool HasDecoration() const override { return false; }
    const std::string& BaseName() const override { return _name; }

    bool isNew = false;

private:
    std::string _name;
    RetaurantConfiguration _configuration;
};

/// Reads a level's name as the name of a configuration.
class FakeLevelFactory final : public ILevelFactory, public Trackable {
public:
    using Dependencies = Needs<Engine&>;

    explicit FakeLevelFactory(Engine& engine) : _engine(engine) {}

    void CreateLevel(std::string_view name, Action<ILevel&> onDone) override {
        level = std::make_unique<FakeLevel>(std::string(name), _engine.Assets().Read<RetaurantConfiguration>(name));
        // The level is looked up when the posted call runs, not when it is posted, so it must
        // still be held by then.
        _engine.Post({this, [this, onDone] { onDone(*level); }});
    }
    void DestroyLevel(std::string_view, Action<>) override { level.reset(); }

    std::unique_ptr<FakeLevel> level;

private:
    Engine& _engine;
};

class FakeDish final : public Behaviour, public IFood {
public:
    EFoodType FoodType() const override { return _food; }
    void ActivateCoinEffect() override {}
    void ActivateHeroEffect() override {}
    void AddHeroEffects(int, float, float) override {}
    CurrencyCarrier GetFoodIncome() const override { return {}; }
    void SetParent(SceneObject* foodRoot) override { Object().SetParent(foodRoot); }
    void Setup(EFoodType foodType) override { _food = foodType; }
    int TipChance() const override { return 0; }
    float TipAmountFactor() const override { return 1.0f; }

private:
    EFoodType _food = EFoodType::None;
};

class FakeCustomer final : public Behaviour, public ICustomer {
public:
    // The frame is counted before the hook runs, so a hook that removes the customer still leaves
    // this frame in the count.
    void UpdateTask() override {
        ++frames;
        if (onUpdate) {
            onUpdate();
        }
    }
    void SetData(CustomerPath&) override {}
    bool CanOrder() const override { return true; }
    float OrderTime() const override { return 0.0f; }
    bool IsWaitingForOrder() const override { return isWaiting; }
    void SetAsOrdering() override {}
    void OnOrderTimeReached() override {}
    SceneObject* ReceivePoint() const override { return nullptr; }
    bool ReceiveTheFood(IFood&, const OrderPtr&) override { return true; }

    bool isWaiting = false;
    int frames = 0;
    std::function<void()> onUpdate;
};

// Keeps plain pointers to its dishes and does not own them, so a dish has to outlive its stay on
// the table.
class FakeTable final : public IFoodTable {
public:
    // Rises by one with each SelectForDestination: a table picked once answers 1 while an
    // untouched one answers 0.
    int ChoosePoint() const override { return _timesChosen; }
    const std::vector<IFood*>& Foods() const override { return _ready; }
    bool PickUpFood(EFoodType foodType) override {
        // Takes off the first dish of this type and leaves the others in order. Such a dish has to
        // be on the table, since the end of the list cannot be erased.
        _ready.erase(std::ranges::find(_ready, foodType, &IFood::FoodType));
        return true;
    }
    void SelectForDestination() override { ++_timesChosen; }
    SceneObject* GivePosition() const override { return nullptr; }
    bool HaveFood() const override { return false; }
    SceneObject* GameObject() override { return nullptr; }
    IFood* GetFood(EFoodType) override { return nullptr; }
    SceneObject* ReceivePoint() const override { return nullptr; }
    bool ReceiveTheFood(IFood& food, const OrderPtr&) override {
        _ready.push_back(&food);
        return true;
    }

private:
    std::vector<IFood*> _ready;
    int _timesChosen = 0;
};

class FakeStation final : public IFoodMaker {
public:
    explicit FakeStation(EFoodType food) : _food(food) {}

    bool IsFreeToUse() const override { return isFree; }
    EFoodType FoodType() const override { return _food; }
    IFoodGiver& FoodGiver() override { return _giver; }
    // Nothing in this class sets isFree back, and StartMakingFood makes nothing, so a station once
    // taken stays busy until a test frees it.
    void SetAsUsed() override { isFree = false; }
    void StartMakingFood(float) override {}

    bool isFree = true;

private:
    EFoodType _food;
    FakeTable _giver;
};

} // namespace Pellory::RulesTesting
