#include "game/ui/festival/quest_panel.h"

#include <algorithm>

#include "game/data/common/pool_extention.h"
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
    for (QuestItem* item : _questItems) {
        PoolExtention::AddGameBehaviorEx(*_pool, *item, QuestItem::POOL_NAME);
    }
    _questItems.clear();

    for (const IQuestTask* quest : _questService->AllQuests()) {
        auto& item = PoolExtention::Take<QuestItem>(*_pool, QuestItem::POOL_NAME);
        item.Object().SetParent(&_scrollView->Content());
        item.SetData(*quest);
        _questItems.push_back(&item);
    }

    auto next = std::ranges::find_if(_questItems, &QuestItem::IsClaimable);
    if (next == _questItems.end()) {
        next = std::ranges::find_if_not(_questItems, &QuestItem::IsComplete);
    }
    if (next != _questItems.end()) {
        _scrollView->ScrollTo((*next)->Object());
    }
}

} // namespace Pellory
