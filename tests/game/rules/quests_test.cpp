/*
 * Drives quests parsed from JSON through the events and service calls that should advance them,
 * and checks that each completes at its target and not a step earlier. Begin arms one quest in the
 * festival restaurant and leaves the fake service's model marked as saved. ExpectCompleteAfter
 * then repeats a single step and reads the progress back through that model, whose change flag
 * shows that the quest asked for a save.
 */
#include <gmock/gmock.h>

#include "game/data/models/quest_data_model.h"
#include "game/data/quest/quest_base_class.h"
#include "game/services/abstraction/i_quest_service.h"
#include "tests/game/rules/rules_fixture.h"

namespace Pellory::RulesTesting {
namespace {

using enum EFoodType;

class FakeQuestService final : public IQuestService {
public:
    std::span<IQuestTask* const> AllQuests() const override { return {}; }
    void ClaimReward(int) override {}
    void SaveQuestData() override { model.SetAsChange(); }
    QuestData& GetQuestData(int index) override { return model.GetQuestData(index); }

    QuestDataModel model;
};

class QuestsTest : public RulesFixture {
protected:
    void AddServices(ServiceCollection& services) override {
        RulesFixture::AddServices(services);
        services.AddSingleton<IQuestService>(_quests);
    }

    /// In the Fair, whose only food is Egg.
    void Begin(std::string_view quest) {
        _quests.model.Initialization();
        FromJson(quest, _quest);
        _quest->Initialize(Provider());
        // The festival is entered before the listeners go on, so the events of changing
        // restaurants cannot count as progress.
        EnterFestival();
        _quest->AddQuestEventListeners();
        // Clears whatever the setup changed, so that the first IsChanged check can be satisfied
        // only by a step.
        _quests.model.SetAsSaved();
    }

    /// The quest is complete after exactly so many steps, and each of them is saved.
    void ExpectCompleteAfter(int steps, const std::function<void()>& step) {
        for (int done = 1; done <= steps; ++done) {
            step();
            EXPECT_TRUE(_quests.model.IsChanged());
            EXPECT_EQ(_quests.model.IsAnyQuestRewardReady(), done == steps);
            _quests.model.SetAsSaved();
        }
        // One step past the target must change nothing: a finished quest no longer saves.
        step();
        EXPECT_FALSE(_quests.model.IsChanged());
    }

private:
    FakeQuestService _quests;
    std::unique_ptr<QuestBaseClass> _quest;
};

TEST_F(QuestsTest, CountingQuestsEndAtTheirTargets) {
    Begin(R"({"type": "EarnCoinFromInvestorQuest", "_coinEarn": 1500})");
    // 0.5 in unit 1 is 0.5 * 1000 = 500 coins, so the third payment reaches 1500.
    ExpectCompleteAfter(3, [&] { BroadcastEvent<EEventType::OnGetCoinFromInvestor>(Bus(), CurrencyCarrier(0.5, 1)); });
    EXPECT_THAT(analytic.Take(), ::testing::Contains("FestivalQuest 0=0 done=done"));

    Begin(R"({"type": "EmployeeCountQuest", "_workerCount": 3})");
    // Two hires reach a target of 3, so one worker already counts before the first.
    ExpectCompleteAfter(2, [&] { Restaurant().AddChef(1); });
    Begin(R"({"type": "UnlockProductQuest", "_unlockCount": 2})");
    ExpectCompleteAfter(2, [&] { BroadcastEvent<EEventType::OnNewFoodmakerUnlocked>(Bus()); });

    Begin(R"({"type": "UnlockFestivalChunkQuest", "_chunkName": "Barn"})");
    // Another chunk must not count, or the quest would be finished before the Barn is unlocked.
    BroadcastEvent<EEventType::OnUnlockFestivalChunk>(Bus(), "Pond");
    ExpectCompleteAfter(1, [&] { BroadcastEvent<EEventType::OnUnlockFestivalChunk>(Bus(), "Barn"); });
}

TEST_F(QuestsTest, QuestsAboutFoodMakersCountOnlyTheFestivalsOwn) {
    Begin(R"({"type": "SellProductQuest", "_foodmakerNumber": 1, "_productCount": 2})");
    BroadcastEvent<EEventType::OnSellFood>(Bus(), Donut);
    ExpectCompleteAfter(2, [&] { BroadcastEvent<EEventType::OnSellFood>(Bus(), Egg); });

    Begin(R"({"type": "LevelUpFoodMakerQuests", "_foodmakerNumber": 1, "_maxLevel": 3})");
    Unlock(Egg);
    ExpectCompleteAfter(2, [&] { LevelUp(Egg, 1); });
    Begin(R"({"type": "LevelUpAllFoodMakerQuest", "_maxLevel": 7})");
    // The check before made three level-ups, one past its target, and took Egg from level 1 to 4.
    // That level is kept when the festival is entered again, so three more reach 7.
    ExpectCompleteAfter(3, [&] { LevelUp(Egg, 1); });
}

} // namespace
} // namespace Pellory::RulesTesting
