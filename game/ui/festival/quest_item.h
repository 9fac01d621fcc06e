/*
 * Declares a pooled row that shows one quest and lets the player claim its reward. The pool hooks
 * control the event listening and SetData sets what is shown; the complete and claimable states
 * are worked out from the quest's record on each call and not stored. Initialize has to run before
 * the first OnPopOut, because the listening goes through the injected event object.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/event/i_event.h"
#include "framework/core/pool/i_initializable.h"
#include "framework/core/pool/i_poolable.h"
#include "framework/core/resource/i_sprite_database.h"
#include "game/pellory.h"

namespace Pellory {

class IChestService;
class IQuestService;
class IQuestTask;
class QuestData;
class RewardData;

/// One quest and its reward, which a tap claims once the quest is done.
class QuestItem final : public Behaviour, public IPoolable, public IInitializable {
public:
    static constexpr std::string_view POOL_NAME = "QuestItem";

    void Initialize(IServiceProvider& serviceProvider) override;
    std::string_view PoolName() const override { return POOL_NAME; }
    // Listening starts before SetData gives the row a task, so the handler has to cope with having
    // none.
    void OnPopOut() override { SetListening(true); }
    void OnPushBack() override;

    void SetData(const IQuestTask& questTask);
    bool IsComplete() const;
    // True only between the completion of the quest and the claim of its reward.
    bool IsClaimable() const;

private:
    void Configure(const JsonView& settings) override;
    void SetListening(bool isListening);

    /// Never kept: the records are wiped when a festival starts or ends.
    const QuestData& Record() const;
    void Load();
    void ShowReward(const RewardData& reward);
    void ChangeRewardIcon(const std::string& sprite);
    void OnClaimRewardButtonClicked();
    void OnFestivalQuestValueChanged(int index);

    IQuestService* _questService = nullptr;
    IChestService* _chestService = nullptr;
    IEvent* _event = nullptr;
    ISpriteDatabase* _spriteDatabase = nullptr;
    // Not owned: the task given to SetData must outlive its use here, which ends at OnPushBack or
    // at the next SetData.
    const IQuestTask* _questTask = nullptr;

    Label* _questLabel = nullptr;
    Label* _rewardCountLabel = nullptr;
    std::vector<Image*> _rewardIconImage;
    SceneObject* _questDonePlace = nullptr;
    SceneObject* _checkmark = nullptr;
    SceneObject* _tapToClaim = nullptr;
    SceneObject* _badge = nullptr;
    Button* _claimRewardButton = nullptr;
};

} // namespace Pellory
