#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/injection/i_service_provider.h"
#include "framework/core/pool/i_pool.h"
#include "game/ui/widgets/pooled_list.h"

namespace Pellory {

class IQuestService;
class QuestItem;

/// The list of a festival's quests.
class QuestPanel final : public Behaviour {
public:
    void Initialization(IServiceProvider& serviceProvider);
    /// Opens the list at the first reward that is waiting, else at the first quest that is still to do.
    void ShowQuests();

private:
    void Configure(const JsonView& settings) override;

    IQuestService* _questService = nullptr;
    IPool* _pool = nullptr;
    ScrollView* _scrollView = nullptr;
    PooledList<QuestItem> _questItems;
};

} // namespace Pellory
