/*
 * Rebuilds the quest list from pooled rows and scrolls it to the row that matters most to the
 * player. Initialization must supply the quest service and the pool before ShowQuests runs.
 */
#include "game/ui/festival/quest_panel.h"

#include <algorithm>

#include "game/services/abstraction/i_quest_service.h"
#include "game/services/abstraction/i_quest_task.h"
#include "game/ui/festival/quest_item.h"

namespace Pellory {

void QuestPanel::Configure(const JsonView&) {
    _scrollView = Part<ScrollView>("scroll");
}

void QuestPanel::Initialization(IServiceProvider& serviceProvider) {
    serviceProvider.SetProperties(_questService, _pool);
}

void QuestPanel::ShowQuests() {
    // The old rows go back to the pool first; without this, each call would add to the list.
    _questItems.Clear(*_pool);
    for (const IQuestTask* quest : _questService->AllQuests()) {
        _questItems.Add(*_pool, _scrollView->Content()).SetData(*quest);
    }

    const std::vector<QuestItem*>& rows = _questItems.Items();
    // A waiting reward wins over an earlier unfinished quest: with claimed, unfinished and
    // claimable rows in that order, the third is chosen.
    auto next = std::ranges::find_if(rows, &QuestItem::IsClaimable);
    if (next == rows.end()) {
        next = std::ranges::find_if_not(rows, &QuestItem::IsComplete);
    }
    // With every reward claimed there is no row to go to, and the scroll position is left alone.
    if (next != rows.end()) {
        _scrollView->ScrollTo((*next)->Object());
    }
}

} // namespace Pellory
