/*
 * Turns game events into progress for quests that need no knowledge of a particular restaurant's
 * food makers. The base class calls SetListening to attach or detach a quest's handler. Handlers
 * that count first add to the record held by the quest service, then read the total back and tell
 * ReportProgress whether it has reached the target loaded by Fields. The festival chunk quest
 * keeps no count and finishes on one matching event. Since the count lives in the saved record,
 * these objects hold only their targets.
 */
#include "game/data/quest/counting_quests.h"

#include "game/data/common/event_extension.h"
#include "game/data/keys/localize_key.h"

namespace Pellory {

std::string EarnCoinFromInvestorQuest::Title() const {
    return Translate(LocalizeKey::EarnCoinFromInvestorQuest, "{_coinEarn}", _coinEarn.ToString());
}

float EarnCoinFromInvestorQuest::Progress() const {
    return 0;
}

void EarnCoinFromInvestorQuest::Fields(Archive& archive) {
    QuestBaseClass::Fields(archive);
    archive.Required("_coinEarn", _coinEarn);
}

void EarnCoinFromInvestorQuest::SetListening(bool isListening) {
    SetEventListener<EEventType::OnGetCoinFromInvestor>(EventSystem(), isListening,
                                                        {this, &EarnCoinFromInvestorQuest::OnGetCoinFromInvestor});
}

void EarnCoinFromInvestorQuest::OnGetCoinFromInvestor(CurrencyCarrier amount) {
    AddCoinProgress(amount);
    // The comparison reads the saved total, so the amount has to be added first; otherwise the
    // payment that reaches the target would not finish the quest.
    ReportProgress(CoinProgressValue().IsGreaterAndEqual(_coinEarn));
}

std::string EmployeeCountQuest::Title() const {
    return Translate(LocalizeKey::EmployeeCountQuest, "{_workerCount}", std::to_string(_workerCount));
}

float EmployeeCountQuest::Progress() const {
    // The saved count holds additions only, and the 1 stands for the employee already there. With
    // a target of 4, a fresh quest shows 25, and two additions give (2 + 1) * 100 / 4 = 75.
    return Percentage(ItemProgressValue() + 1, _workerCount);
}

void EmployeeCountQuest::Fields(Archive& archive) {
    QuestBaseClass::Fields(archive);
    archive.Required("_workerCount", _workerCount);
}

void EmployeeCountQuest::SetListening(bool isListening) {
    // Waiters and chefs share one handler and one counter, so any mix of the two meets the target.
    // Both subscriptions must be switched together.
    SetEventListener<EEventType::OnWaiterAdded>(EventSystem(), isListening,
                                                {this, &EmployeeCountQuest::OnEmployeeAdded});
    SetEventListener<EEventType::OnChefAdded>(EventSystem(), isListening, {this, &EmployeeCountQuest::OnEmployeeAdded});
}

void EmployeeCountQuest::OnEmployeeAdded(int count) {
    AddItemProgress(count);
    // Uses the same + 1 as Progress, so that completion and 100 percent coincide: with a target of
    // 4, the third addition finishes the quest.
    ReportProgress(ItemProgressValue() + 1 >= _workerCount);
}

std::string ServeCustomerQuest::Title() const {
    return Translate(LocalizeKey::ServeCustomerQuest, "{_recipeCount}", std::to_string(_recipeCount));
}

float ServeCustomerQuest::Progress() const {
    return Percentage(ItemProgressValue(), _recipeCount);
}

void ServeCustomerQuest::Fields(Archive& archive) {
    QuestBaseClass::Fields(archive);
    archive.Required("_recipeCount", _recipeCount);
}

void ServeCustomerQuest::SetListening(bool isListening) {
    SetEventListener<EEventType::OnRecipeComplete>(EventSystem(), isListening,
                                                   {this, &ServeCustomerQuest::OnRecipeComplete});
}

void ServeCustomerQuest::OnRecipeComplete() {
    // The event carries no amount, so each completed recipe counts as exactly one.
    AddItemProgress(1);
    ReportProgress(ItemProgressValue() >= _recipeCount);
}

std::string UnlockFestivalChunkQuest::Title() const {
    return Translate(LocalizeKey::UnlockFestivalChunkQuest, "{_chunkName}", _chunkName);
}

float UnlockFestivalChunkQuest::Progress() const {
    return 100;
}

void UnlockFestivalChunkQuest::Fields(Archive& archive) {
    QuestBaseClass::Fields(archive);
    archive.Required("_chunkName", _chunkName);
}

void UnlockFestivalChunkQuest::SetListening(bool isListening) {
    SetEventListener<EEventType::OnUnlockFestivalChunk>(EventSystem(), isListening,
                                                        {this, &UnlockFestivalChunkQuest::OnUnlockFestivalChunk});
}

void UnlockFestivalChunkQuest::OnUnlockFestivalChunk(std::string_view chunkName) {
    // Another chunk's name leaves the quest untouched, with no save and no change event. The match
    // is exact, including case.
    if (chunkName == _chunkName) {
        ReportProgress(true);
    }
}

std::string UnlockProductQuest::Title() const {
    return Translate(LocalizeKey::UnlockProductQuest, "{_unlockCount}", std::to_string(_unlockCount));
}

float UnlockProductQuest::Progress() const {
    return Percentage(ItemProgressValue(), _unlockCount);
}

void UnlockProductQuest::Fields(Archive& archive) {
    QuestBaseClass::Fields(archive);
    archive.Required("_unlockCount", _unlockCount);
}

void UnlockProductQuest::SetListening(bool isListening) {
    SetEventListener<EEventType::OnNewFoodmakerUnlocked>(EventSystem(), isListening,
                                                         {this, &UnlockProductQuest::OnNewFoodmakerUnlocked});
}

void UnlockProductQuest::OnNewFoodmakerUnlocked() {
    AddItemProgress(1);
    ReportProgress(ItemProgressValue() >= _unlockCount);
}

} // namespace Pellory
