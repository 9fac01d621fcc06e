/*
 * Explains the timing of a festival in the player's language. OnShow takes the translated rule and
 * the dates and has DescribeTiming replace the tokens in it. An empty result, from an ended
 * festival or unusable dates, hides both the rule and the timer. DescribeTiming is static and gets
 * its translations through a callback, so it works without a screen or any service.
 */
#include "game/ui/festival/festival_rules_screen.h"

#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/data/keys/localize_key.h"
#include "game/services/abstraction/i_festival_service.h"
#include "game/services/abstraction/i_user_interface_service.h"

namespace Pellory {
namespace {

// No token is part of another: "@TOTAL_HOURS" does not contain "@HOUR", because the "@" stands
// elsewhere. Replacing one therefore leaves the others whole.
constexpr std::string_view REPLACE_OF_DAY = "@DAY";
constexpr std::string_view REPLACE_OF_HOUR = "@HOUR";
constexpr std::string_view REPLACE_OF_TOTAL_HOURS = "@TOTAL_HOURS";

/// What "Clock_Cycle" reads in a language that counts the hours by halves of the day.
constexpr std::string_view HALF_DAY_CYCLE = "12";

std::string_view DayOfWeek(DateTime date) {
    // The calendar begins on a Monday.
    constexpr std::string_view NAMES[] = {LocalizeKey::Monday,   LocalizeKey::Tuesday, LocalizeKey::Wednesday,
                                          LocalizeKey::Thursday, LocalizeKey::Friday,  LocalizeKey::Saturday,
                                          LocalizeKey::Sunday};
    // Counts the whole days since the calendar began and takes the remainder by 7: day 0 gives
    // Monday, and day 9 leaves 2, which is Wednesday.
    return NAMES[TimeSpan(date.Ticks()).Days() % std::ssize(NAMES)];
}

/// "12 AM" or "0 h", as the language counts the hours; the space does not break.
std::string HourOfDay(DateTime date, const FestivalRulesScreen::Translate& translate) {
    const int hour = date.TimeOfDay().Hours();
    const bool isHalfDay = translate(LocalizeKey::Clock_Cycle) == HALF_DAY_CYCLE;
    // Maps 0-23 to 12, 1-11, 12, 1-11. Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 +
    // 1 = 1. The suffix is translated in both cycles, so a 24-hour language has to give its hour
    // sign for both terms.
    return fmt::format("{}\u00A0{}", isHalfDay ? (hour + 11) % 12 + 1 : hour,
                       translate(hour < 12 ? LocalizeKey::Clock_AM : LocalizeKey::Clock_PM));
}

} // namespace

std::string FestivalRulesScreen::DescribeTiming(std::string rule, DateTime startDate, DateTime endDate,
                                                const Translate& translate) {
    // Equal dates count as unusable too, since they would describe a festival of zero hours.
    if (endDate <= startDate) {
        return {};
    }
    rule = ReplaceAll(rule, REPLACE_OF_DAY, translate(DayOfWeek(startDate)));
    rule = ReplaceAll(rule, REPLACE_OF_HOUR, HourOfDay(startDate, translate));
    // Rounded rather than cut off: an end one second short of three days is about 71.9997 hours
    // and reads 72, not 71.
    rule = ReplaceAll(rule, REPLACE_OF_TOTAL_HOURS, std::to_string(std::llround((endDate - startDate).TotalHours())));
    return rule;
}

void FestivalRulesScreen::Configure(const JsonView&) {
    _festivalNameText = Part<Label>("festivalName");
    _ruleOfTime = Part("ruleOfTime");
    _ruleOfTimeText = Part<Label>("ruleOfTime/text");
    _timer = Part("timer");
    _remainingTimeText = Part<Label>("remainingTime");
    Part<Button>("closeButton")->Clicked.Add({this, &FestivalRulesScreen::CloseSelf});
}

void FestivalRulesScreen::InjectProperties(IServiceProvider& services) {
    services.SetProperties(_festivalService, _userInterfaceService, _localize);
}

void FestivalRulesScreen::OnShow(Action<> onClose, bool showAnimation) {
    BaseScreenItem::OnShow(std::move(onClose), showAnimation);
    _festivalNameText->SetText(_localize->GetTermTranslation(_festivalService->FestivalName()));

    // An ended festival keeps no dates, and any that the service has then are the next one's.
    const bool hasEnded = _festivalService->FestivalState() == EFestivalState::Finished;
    const std::string timing =
        hasEnded ? std::string()
                 : DescribeTiming(_localize->GetTermTranslation(LocalizeKey::FestivalRules_MainRules1),
                                  _festivalService->StartDate(), _festivalService->EndDate(),
                                  [this](std::string_view term) { return _localize->GetTermTranslation(term); });
    // Set even when empty, so that no text from an earlier opening remains in the label.
    _ruleOfTimeText->SetText(timing);
    _ruleOfTime->SetActive(!timing.empty());
    _timer->SetActive(!timing.empty());
    _remainingTimeText->SetText(_userInterfaceService->FestivalTimeFormat(_festivalService->RemainingTimeToEnd()));
    // The scroll position would otherwise carry over from the last opening.
    Part<ScrollView>("scroll")->ScrollToStart();
}

} // namespace Pellory
