#pragma once

#include <functional>
#include <string>

#include "engine/ui/label.h"
#include "framework/presentation/localize/i_localize.h"
#include "framework/presentation/ui/base_screen_item.h"
#include "game/pellory.h"

namespace Pellory {

class IFestivalService;
class IUserInterfaceService;

/// Explains when a festival runs, how cups are won and what they bring.
class FestivalRulesScreen final : public BaseScreenItem {
public:
    static constexpr std::string_view SCREEN_NAME = "FestivalRulesScreen";

    /// The translation of a term.
    using Translate = std::function<std::string(std::string_view term)>;

    /// Fills in "@DAY", "@HOUR" and "@TOTAL_HOURS", the day and the hour as the language writes them. Empty unless the
    /// end follows the start.
    static std::string DescribeTiming(std::string rule, DateTime startDate, DateTime endDate,
                                      const Translate& translate);

    std::string_view ScreenName() const override { return SCREEN_NAME; }
    void InjectProperties(IServiceProvider& services) override;
    void OnShow(Action<> onClose, bool showAnimation) override;

private:
    void Configure(const JsonView& settings) override;

    IFestivalService* _festivalService = nullptr;
    IUserInterfaceService* _userInterfaceService = nullptr;
    ILocalize* _localize = nullptr;
    Label* _festivalNameText = nullptr;
    Label* _ruleOfTimeText = nullptr;
    Label* _remainingTimeText = nullptr;
    SceneObject* _ruleOfTime = nullptr;
    SceneObject* _timer = nullptr;
};

} // namespace Pellory
