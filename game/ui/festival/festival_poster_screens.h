#pragma once

#include "engine/ui/image.h"
#include "game/data/keys/screen_names.h"
#include "game/ui/festival/festival_screen.h"

namespace Pellory {

/// Advertises a festival with its banner and its prizes.
class FestivalPosterScreen : public FestivalScreen {
public:
    void OnShow(Action<> onClose, bool showAnimation) override;

protected:
    void Configure(const JsonView& settings) override;

private:
    Image* _bannerImage = nullptr;
    Image* _specialHeroImage = nullptr;
    Label* _gemPrizeText = nullptr;
};

/// Counts down to a festival that has not started.
class FestivalInfoScreen final : public FestivalPosterScreen {
public:
    static constexpr std::string_view SCREEN_NAME = "FestivalInfoScreen";

    std::string_view ScreenName() const override { return SCREEN_NAME; }

private:
    std::string_view Phase() const override;
    TimeSpan RemainingTime() const override { return _festivalService->RemainingTimeToStart(); }
};

/// Invites the player into a running festival.
class EnterFestivalScreen final : public FestivalPosterScreen {
public:
    static constexpr std::string_view SCREEN_NAME = ScreenNames::ENTER_FESTIVAL;

    std::string_view ScreenName() const override { return SCREEN_NAME; }
    void OnShow(Action<> onClose, bool showAnimation) override;

private:
    void Configure(const JsonView& settings) override;
    std::string_view Phase() const override;
    TimeSpan RemainingTime() const override { return _festivalService->RemainingTimeToEnd(); }
};

} // namespace Pellory
