/*
 * Fills the festival posters with the banner, hero and gem prize of the current festival. The
 * shared poster code does the drawing, while the info and enter screens each name their phase for
 * analytics, and the enter screen adds a join button.
 */
#include "game/ui/festival/festival_poster_screens.h"

#include <utility>

#include "engine/ui/button.h"
#include "game/data/common/event_extension.h"
#include "game/data/keys/analytic_keys.h"

namespace Pellory {

void FestivalPosterScreen::Configure(const JsonView& settings) {
    FestivalScreen::Configure(settings);
    _bannerImage = Part<Image>("banner");
    _specialHeroImage = Part<Image>("heroPrize/picture");
    _gemPrizeText = Part<Label>("gemPrize/caption");
}

void FestivalPosterScreen::OnShow(Action<> onClose, bool showAnimation) {
    FestivalScreen::OnShow(std::move(onClose), showAnimation);
    // Read at every showing and not in Configure, so a later showing picks up what the service
    // holds by then.
    _bannerImage->SetSprite(_festivalService->Banner());
    _specialHeroImage->SetSprite(_festivalService->SpecialHero());
    _gemPrizeText->SetText(_festivalService->GemPrize());
}

std::string_view FestivalInfoScreen::Phase() const {
    return AnalyticKeys::Festival::ANNOUNCE;
}

void EnterFestivalScreen::Configure(const JsonView& settings) {
    FestivalPosterScreen::Configure(settings);
    Part<Button>("joinButton")->Clicked.Add({this, &EnterFestivalScreen::OnJoinButtonClicked});
}

void EnterFestivalScreen::OnShow(Action<> onClose, bool showAnimation) {
    FestivalPosterScreen::OnShow(std::move(onClose), showAnimation);
    // Sent after the base has run, so listeners find the poster already filled.
    BroadcastEvent<EEventType::OnScreenOpened>(*_event, SCREEN_NAME);
}

std::string_view EnterFestivalScreen::Phase() const {
    return AnalyticKeys::Festival::START;
}

} // namespace Pellory
