/*
 * Connects a quest's rules to its saved record, its event subscriptions and the outside services.
 * Initialize must run before anything that uses a service, and SetData must set the index that
 * selects the record; until then the index is 0. Derived handlers change progress through the Add
 * or Assign methods, which save at once, and then call ReportProgress.
 */
#include "game/data/quest/quest_base_class.h"

#include <utility>

#include "engine/base/text.h"
#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/common/event_extension.h"
#include "game/data/keys/analytic_keys.h"
#include "game/data/quest/quest_data.h"
#include "game/services/abstraction/i_quest_service.h"

namespace Pellory {

void QuestBaseClass::Initialize(IServiceProvider& serviceProvider) {
    serviceProvider.SetProperties(_event, _questService, _analytic, _localize);
}

void QuestBaseClass::SetData(int index, const QuestData&) {
    // The record is not kept: it is replaced whenever a festival starts or ends.
    _index = index;
}

void QuestBaseClass::AddQuestEventListeners() {
    // A completed quest is never subscribed and its flag stays false. Otherwise the exchange sets
    // the flag and returns its old value, so repeated calls subscribe once.
    if (!IsQuestCompleted() && !std::exchange(_isListening, true)) {
        SetListening(true);
    }
}

void QuestBaseClass::RemoveQuestEventListeners() {
    if (std::exchange(_isListening, false)) {
        SetListening(false);
    }
}

int QuestBaseClass::ItemProgressValue() const {
    return _questService->GetQuestData(_index).ItemProgressValue();
}

const CoinCurrency& QuestBaseClass::CoinProgressValue() const {
    return _questService->GetQuestData(_index).CoinProgressValue();
}

bool QuestBaseClass::IsQuestCompleted() const {
    return _questService->GetQuestData(_index).IsQuestComplete();
}

void QuestBaseClass::AddItemProgress(int count) {
    _questService->GetQuestData(_index).AddItemProgress(count);
    SaveData();
}

void QuestBaseClass::AddCoinProgress(CurrencyCarrier coinAmount) {
    _questService->GetQuestData(_index).AddCoinProgress(coinAmount);
    SaveData();
}

void QuestBaseClass::AssignItemProgress(int value) {
    _questService->GetQuestData(_index).AssignItemCount(value);
    SaveData();
}

// Marks, saves and logs the completion only. Unsubscribing and announcing the change are left to
// ReportProgress, so a direct call does neither.
void QuestBaseClass::CompleteQuest() {
    using namespace AnalyticKeys::Festival;
    _questService->GetQuestData(_index).SetIsQuestComplete(true);
    SaveData();
    const std::string index = std::to_string(_index);
    AnalyticExtension::CustomEvent(*_analytic, FESTIVAL_QUEST, index, index, DONE, DONE);
}

void QuestBaseClass::ReportProgress(bool hasReachedTarget) {
    if (hasReachedTarget) {
        CompleteQuest();
        RemoveQuestEventListeners();
    }
    // Sent whether or not the target was reached, and last, so that the record and the listening
    // state are already up to date.
    BroadcastEvent<EEventType::OnFestivalQuestValueChanged>(*_event, _index);
}

void QuestBaseClass::SaveData() {
    _questService->SaveQuestData();
}

std::string QuestBaseClass::Translate(std::string_view term, std::string_view placeholder,
                                      std::string_view value) const {
    return ReplaceAll(_localize->GetTermTranslation(term), placeholder, value);
}

float QuestBaseClass::Percentage(int count, int target) {
    // 3 of 4 gives 75, and a target of zero or less gives 0 instead of dividing. The result is not
    // capped: 5 of 4 gives 125.
    return target > 0 ? static_cast<float>(count) * 100.0f / static_cast<float>(target) : 0.0f;
}

void QuestBaseClass::Fields(Archive& archive) {
    archive("_reward", _reward);
}

} // namespace Pellory
