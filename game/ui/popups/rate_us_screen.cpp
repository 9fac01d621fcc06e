/*
 * Wires two buttons: one records that the request was seen and opens the store page, the other
 * just closes the screen.
 */
#include "game/ui/popups/rate_us_screen.h"

#include "engine/ui/button.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/ui/popups/store_page.h"

namespace Pellory {

void RateUsScreen::OnInitialized() {
    BaseScreenItem::OnInitialized();
    ServiceProvider()->SetProperties(_levelService, _device);
    Part<Button>("rateUsButton")->Clicked.Add({this, &RateUsScreen::OnRateUsButtonClicked});
    Part<Button>("cancelButton")->Clicked.Add({this, &RateUsScreen::CloseSelf});
}

void RateUsScreen::OnRateUsButtonClicked() {
    // Set only on this path; cancelling leaves the flag untouched.
    _levelService->SetIsRateUsSeen(true);
    OpenStorePage(*_device);
}

} // namespace Pellory
