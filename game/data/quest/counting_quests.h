#pragma once

#include "game/data/quest/quest_base_class.h"

// The quests that mean the same in any festival restaurant.
namespace Pellory {

/// Collect an amount of coins from the investor.
class EarnCoinFromInvestorQuest final : public QuestBaseClass {
public:
    std::string Title() const override;
    float Progress() const override;
    void Fields(Archive& archive) override;

private:
    void SetListening(bool isListening) override;
    void OnGetCoinFromInvestor(CurrencyCarrier amount);

    CurrencyCarrier _coinEarn;
};

/// Have a number of employees, counting the one that a restaurant starts with.
class EmployeeCountQuest final : public QuestBaseClass {
public:
    std::string Title() const override;
    float Progress() const override;
    void Fields(Archive& archive) override;

private:
    void SetListening(bool isListening) override;
    void OnEmployeeAdded(int count);

    int _workerCount = 0;
};

/// Serve a number of customers their whole order.
class ServeCustomerQuest final : public QuestBaseClass {
public:
    std::string Title() const override;
    float Progress() const override;
    void Fields(Archive& archive) override;

private:
    void SetListening(bool isListening) override;
    void OnRecipeComplete();

    int _recipeCount = 0;
};

/// Open a named part of the festival's grounds.
class UnlockFestivalChunkQuest final : public QuestBaseClass {
public:
    std::string Title() const override;
    float Progress() const override;
    void Fields(Archive& archive) override;

private:
    void SetListening(bool isListening) override;
    void OnUnlockFestivalChunk(std::string_view chunkName);

    std::string _chunkName;
};

/// Unlock a number of food makers.
class UnlockProductQuest final : public QuestBaseClass {
public:
    std::string Title() const override;
    float Progress() const override;
    void Fields(Archive& archive) override;

private:
    void SetListening(bool isListening) override;
    void OnNewFoodmakerUnlocked();

    int _unlockCount = 0;
};

} // namespace Pellory
