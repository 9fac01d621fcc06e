#include "game/data/models/tutorial_data_model.h"

#include <algorithm>
#include <utility>

namespace Pellory {
namespace {

constexpr std::size_t INITIAL_SLOTS = 20;
constexpr std::size_t GROWTH = 9;

} // namespace

void TutorialDataModel::KeyList::Add(std::string_view key) {
    std::string copy(key);
    if (count == std::ssize(slots)) {
        slots.resize(slots.size() + GROWTH);
    }
    slots[static_cast<std::size_t>(count++)] = std::move(copy);
}

void TutorialDataModel::KeyList::FieldsAs(Archive& archive, std::string_view slotsKey, std::string_view countKey) {
    archive(slotsKey, slots)(countKey, count);
    count = std::clamp(count, 0, static_cast<int>(slots.size()));
}

void TutorialDataModel::Fields(Archive& archive) {
    _done.FieldsAs(archive, "_doneTutorials", "_doneCounter");
    _current.FieldsAs(archive, "_currnetTutorials", "_currentCounter");
}

void TutorialDataModel::ClearData() {
    _done = _current = {std::vector<std::string>(INITIAL_SLOTS), 0};
}

void TutorialDataModel::AddDoneTutorial(std::string_view id) {
    _done.Add(id);
    SetAsChange();
}

void TutorialDataModel::AddCurrentTutorial(std::string_view id) {
    _current.Add(id);
    SetAsChange();
}

int TutorialDataModel::FindCurrentTutorial(std::string_view tutorialKey) const {
    const auto keys = _current.Keys();
    const auto found = std::ranges::find(keys, tutorialKey);
    return found == keys.end() ? -1 : static_cast<int>(found - keys.begin());
}

void TutorialDataModel::RemoveCurrentTutorial(std::string_view tutorialKey) {
    const int index = FindCurrentTutorial(tutorialKey);
    if (index < 0) {
        return;
    }
    std::string& last = _current.slots[static_cast<std::size_t>(--_current.count)];
    std::swap(_current.slots[static_cast<std::size_t>(index)], last);
    last.clear();
    SetAsChange();
}

} // namespace Pellory
