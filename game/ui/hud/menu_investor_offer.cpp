/*
 * Drives the investor's icon from game events: one event brings it in with a gift, while the hide
 * event or the closing of a level sends it out. Show stores the gift, and a tap hands that stored
 * copy to the offer screen.
 */
#include "game/ui/hud/menu_investor_offer.h"

#include "engine/ui/button.h"
#include "game/data/common/event_extension.h"
#include "game/ui/popups/invenstor_offer_screen.h"

namespace Pellory {

void MenuInvestorOffer::Configure(const JsonView& settings) {
    SlidingOffer::Configure(settings);
    _investors = PartsIn("investors");
}

void MenuInvestorOffer::Initialization(IServiceProvider& services) {
    services.SetProperties(_screenStack);
    IEvent& event = services.GetRequiredService<IEvent>();
    ListenToEvent<EEventType::OnShowInvestor>(event, {this, &MenuInvestorOffer::Show});
    ListenToEvent<EEventType::OnHideInvestor>(event, {this, &MenuInvestorOffer::SlideOut});
    ListenToEvent<EEventType::OnLevelClose>(event, {this, &MenuInvestorOffer::SlideOut});
    Part<Button>("showInvestorOfferButton")->Clicked.Add({this, &MenuInvestorOffer::OnShowOfferClicked});
}

void MenuInvestorOffer::Show(const GiftData& giftData) {
    _giftData = giftData;
    for (std::size_t i = 0; i < _investors.size(); ++i) {
        // The gift type's value is the index of the part to show: value 1 leaves only the second
        // one active. A value beyond the list hides them all.
        _investors[i]->SetActive(i == static_cast<std::size_t>(giftData.GiftType()));
    }
    SlideIn();
}

void MenuInvestorOffer::OnShowOfferClicked() {
    // While the icon slides out, its gift has been taken or withdrawn.
    if (!IsIn() || _screenStack->OpenScreenCount() > 1) {
        return;
    }
    // The screen may come back null, and then there is nothing to fill.
    if (auto* screen = _screenStack->ShowScreen<InvenstorOfferScreen>(
            InvenstorOfferScreen::SCREEN_NAME, ECanvasType::ScreenCanvas, EPreviousScreenAct::None)) {
        screen->SetData(_giftData);
    }
}

} // namespace Pellory
