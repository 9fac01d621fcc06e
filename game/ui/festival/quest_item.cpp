/*
 * Shows one festival quest in a pooled row and passes the claim of its reward to the quest
 * service. Taking the row from the pool starts the listening for quest changes, SetData picks the
 * task and draws it, and the return to the pool undoes both. Each drawing reads the quest's record
 * afresh through the task's index, so a change event only has to call Load again.
 */
#include "game/ui/festival/quest_item.h"

#include "engine/ui/rect_transform.h"
#include "game/data/common/event_extension.h"
#include "game/data/common/string_extension.h"
#include "game/data/keys/sprite_collection_key.h"
#include "game/data/quest/quest_data.h"
#include "game/services/abstraction/i_chest_service.h"
#include "game/services/abstraction/i_quest_service.h"
#include "game/services/abstraction/i_quest_task.h"

namespace Pellory {
namespace {

constexpr float QUEST_DONE_REWARD_POS_X = -200.0f;
constexpr float QUEST_NOT_DONE_REWARD_POS_X = -232.0f;

} // namespace

void QuestItem::Configure(const JsonView&) {
    _questLabel = Part<Label>("quest");
    _rewardCountLabel = Part<Label>("rewardCount");
    // The same reward is drawn twice, in the slot and on the claim button, so both images change
    // together.
    _rewardIconImage = {Part<Image>("rewardSlot/icon"), Part<Image>("claimButton/icon")};
    _questDonePlace = Part("donePlace");
    _checkmark = Part("checkmark");
    _tapToClaim = Part("tapToClaim");
    _badge = Part("badge");
    _claimRewardButton = Part<Button>("claimButton");
    _claimRewardButton->Clicked.Add({this, &QuestItem::OnClaimRewardButtonClicked});
}

void QuestItem::Initialize(IServiceProvider& serviceProvider) {
    serviceProvider.SetProperties(_questService, _chestService, _event, _spriteDatabase);
}

// Listening stops before the task is dropped, so a pooled row neither reacts to events nor points
// at an old task.
void QuestItem::OnPushBack() {
    SetListening(false);
    _questTask = nullptr;
}

void QuestItem::SetListening(bool isListening) {
    SetEventListener<EEventType::OnFestivalQuestValueChanged>(*_event, isListening,
                                                              {this, &QuestItem::OnFestivalQuestValueChanged});
}

void QuestItem::SetData(const IQuestTask& questTask) {
    _questTask = &questTask;
    Load();
}

// Needs a task: SetData must have run since the row was last taken from the pool.
const QuestData& QuestItem::Record() const {
    return _questService->GetQuestData(_questTask->Index());
}

bool QuestItem::IsComplete() const {
    return Record().IsQuestComplete();
}

// A finished quest passes through two stages: claimable until its reward is taken, then complete
// but no longer claimable.
bool QuestItem::IsClaimable() const {
    return IsComplete() && !Record().IsRewardClaimed();
}

void QuestItem::Load() {
    _questLabel->SetText(_questTask->Title());
    ShowReward(_questTask->Reward());

    // The done place stays on after the claim, while the button, the tap hint and the badge go off
    // and the checkmark comes on.
    _questDonePlace->SetActive(IsComplete());
    RectTransform& rewardCount = RectTransform::Of(_rewardCountLabel->Object());
    // Only x moves, from -232 to -200 once the quest is complete; y keeps the value from the
    // layout.
    rewardCount.SetAnchoredPosition(
        {IsComplete() ? QUEST_DONE_REWARD_POS_X : QUEST_NOT_DONE_REWARD_POS_X, rewardCount.AnchoredPosition().y});

    _claimRewardButton->SetInteractable(IsClaimable());
    _tapToClaim->SetActive(IsClaimable());
    _badge->SetActive(IsClaimable());
    _checkmark->SetActive(Record().IsRewardClaimed());
}

void QuestItem::ShowReward(const RewardData& reward) {
    switch (reward.RewardType()) {
        case ERewardType::Coin:
            ChangeRewardIcon(_spriteDatabase->GetPersistSprite(SpriteCollectionKey::Coin));
            // Coins take their text from the currency carrier, where chests and gems use the plain
            // count.
            _rewardCountLabel->SetText(reward.CurrencyCarrier().ToString());
            break;
        case ERewardType::Chest:
            // The chest that the claim gives, as its own screen will show it.
            ChangeRewardIcon(_chestService->GetChestSprite(reward.ChestType()).closed);
            _rewardCountLabel->SetText(StringExtension::ToCachNumberString(reward.Count()));
            break;
        case ERewardType::Gem:
            ChangeRewardIcon(_spriteDatabase->GetPersistSprite(SpriteCollectionKey::Gem));
            _rewardCountLabel->SetText(StringExtension::ToCachNumberString(reward.Count()));
            break;
        case ERewardType::None:
        case ERewardType::SpecialHero:
            break;
    }
}

void QuestItem::ChangeRewardIcon(const std::string& sprite) {
    for (Image* image : _rewardIconImage) {
        image->SetSprite(sprite);
    }
}

void QuestItem::OnClaimRewardButtonClicked() {
    // Asks the record again at the moment of the tap, so a reward that is already claimed is not
    // requested twice.
    if (IsClaimable()) {
        // Nothing is redrawn here; the row changes when the quest event arrives with its index.
        _questService->ClaimReward(_questTask->Index());
    }
}

void QuestItem::OnFestivalQuestValueChanged(int index) {
    // Every listening row gets the event, so each one picks out its own index. The null check
    // covers a row that is out of the pool but has no task yet.
    if (_questTask && index == _questTask->Index()) {
        Load();
    }
}

} // namespace Pellory
