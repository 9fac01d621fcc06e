/*
 * Tracks finished and running tutorials as two slot lists of keys, each saved with its own count.
 * Adding does not look for duplicates.
 */
#include "game/data/models/tutorial_data_model.h"

#include <utility>

namespace Pellory {

void TutorialDataModel::Fields(Archive& archive) {
    _done.FieldsAs(archive, "_doneTutorials", "_doneCounter");
    _current.FieldsAs(archive, "_currnetTutorials", "_currentCounter");
}

void TutorialDataModel::ClearData() {
    _done.Reset(INITIAL_SLOTS);
    _current.Reset(INITIAL_SLOTS);
}

void TutorialDataModel::AddDoneTutorial(std::string_view id) {
    _done.Add(std::string(id));
    SetAsChange();
}

void TutorialDataModel::AddCurrentTutorial(std::string_view id) {
    _current.Add(std::string(id));
    SetAsChange();
}

void TutorialDataModel::RemoveCurrentTutorial(std::string_view tutorialKey) {
    if (const int index = FindCurrentTutorial(tutorialKey); index >= 0) {
        const int last = _current.Count() - 1;
        // Swapping first means no other entries shift: removing A from A, B, C leaves C, B. A key
        // that is already last swaps with itself.
        std::swap(_current[index], _current[last]);
        _current.RemoveAt(last);
        SetAsChange();
    }
}

} // namespace Pellory
