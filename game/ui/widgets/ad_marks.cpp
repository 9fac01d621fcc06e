/*
 * Switches between two parts found by name in Configure, so that each Show leaves exactly one
 * active.
 */
#include "game/ui/widgets/ad_marks.h"

namespace Pellory {

void AdMarks::Configure(const JsonView&) {
    _adIcon = Part("adIcon");
    _adLoading = Part("adLoading");
}

void AdMarks::Show(bool isAdAvailable) const {
    _adIcon->SetActive(isAdAvailable);
    _adLoading->SetActive(!isAdAvailable);
}

} // namespace Pellory
