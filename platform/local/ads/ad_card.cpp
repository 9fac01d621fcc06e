/*
 * Counts an advert down and ends it through Close: as watched when the time runs out, as not
 * watched when the close button or the back key is used.
 */
#include "platform/local/ads/ad_card.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace Orvane {

void AdCard::Configure(const JsonView& settings) {
    _secondsLeft = settings.Get<float>("seconds");
    _countdown = Part<Label>("countdown");
    Part<Button>("closeButton")->Clicked.Add({this, [this] { Close(false); }});
    _input = &GetEngine().GetSystem<Input>();
    _input->Arrived.Add({this, &AdCard::OnInputArrived});
    ShowCountdown();
    SetUpdating(true);
}

void AdCard::Update() {
    // Unscaled time keeps the countdown running when the game's time is slowed or stopped.
    _secondsLeft -= GetEngine().Time().unscaledDelta;
    if (_secondsLeft <= 0.0f) {
        Close(true);
    } else {
        ShowCountdown();
    }
}

// The back key skips the advert, and must not also close the screen that asked for it.
void AdCard::OnInputArrived() {
    if (_input->ConsumeBack()) {
        Close(false);
    }
}

void AdCard::ShowCountdown() {
    // Rounded up, so 2.1 seconds reads 3, and the label does not show 0 while time is left.
    _countdown->SetText(std::to_string(static_cast<int>(std::ceil(_secondsLeft))));
}

void AdCard::Close(bool isWatched) {
    Object().Destroy();
    // The callback is taken out of the member before it runs, so the card no longer holds it.
    std::exchange(Closed, {})(isWatched);
}

} // namespace Orvane
