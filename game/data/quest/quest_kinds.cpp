/*
 * Creates the concrete quest named by an entry's type text, then fills it from the same archive.
 */
#include "game/data/quest/counting_quests.h"
#include "game/data/quest/level_bound_quests.h"

namespace Pellory {
namespace {

template <class Quest>
std::unique_ptr<QuestBaseClass> Make() {
    return std::make_unique<Quest>();
}

// A new kind of quest needs a row here. Names are compared exactly, so changing one breaks entries
// that use it.
constexpr std::pair<std::string_view, std::unique_ptr<QuestBaseClass> (*)()> KINDS[] = {
    {"EarnCoinFromInvestorQuest", Make<EarnCoinFromInvestorQuest>},
    {"EmployeeCountQuest", Make<EmployeeCountQuest>},
    {"ServeCustomerQuest", Make<ServeCustomerQuest>},
    {"UnlockFestivalChunkQuest", Make<UnlockFestivalChunkQuest>},
    {"UnlockProductQuest", Make<UnlockProductQuest>},
    {"LevelUpAllFoodMakerQuest", Make<LevelUpAllFoodMakerQuest>},
    {"LevelUpFoodMakerQuests", Make<LevelUpFoodMakerQuests>},
    {"SellProductQuest", Make<SellProductQuest>},
};

} // namespace

void Transfer(Archive& archive, std::unique_ptr<QuestBaseClass>& quest) {
    const JsonView type = archive.Source().Required("type");
    for (const auto& [name, make] : KINDS) {
        if (type.As<std::string>() == name) {
            quest = make();
            // Passing the object rather than its owning pointer selects another overload, so this
            // does not call itself.
            Transfer(archive, *quest);
            return;
        }
    }
    type.Fail("no such kind of quest");
}

} // namespace Pellory
