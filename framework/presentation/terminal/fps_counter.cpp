/*
 * Counts frames over half-second periods of unscaled time and shows the rate in a colour for its
 * band. The terminal command switches the object on and off, and enabling it starts a new period.
 */
#include "framework/presentation/terminal/fps_counter.h"

#include <fmt/core.h>

#include "engine/scene/engine.h"
#include "engine/ui/label.h"

namespace Orvane::inline TerminalDomain {
namespace {

constexpr double MEASURE_PERIOD_SECONDS = 0.5;

std::string_view BandColor(int fps) {
    if (fps <= 30) {
        return "red";
    }
    if (fps <= 40) {
        return "orange";
    }
    return fps <= 50 ? "yellow" : "green";
}

} // namespace

void FpsCounter::Initialization(ITerminal& terminal) {
    SetActive(false);
    terminal.Register(Action<>(this, [this] { SetActive(!Object().IsActiveSelf()); }), "FPS");
}

void FpsCounter::Awake() {
    _fpsText = Part<Label>();
    Show(0);
    SetUpdating(true);
}

void FpsCounter::OnEnable() {
    _fpsAccumulator = 0;
    _fpsNextPeriod = GetEngine().Time().unscaledElapsed + MEASURE_PERIOD_SECONDS;
}

void FpsCounter::Update() {
    ++_fpsAccumulator;
    if (GetEngine().Time().unscaledElapsed > _fpsNextPeriod) {
        // Dividing by the period gives frames per second: 20 frames in 0.5 seconds show as 40, in
        // orange.
        Show(static_cast<int>(_fpsAccumulator / MEASURE_PERIOD_SECONDS));
        _fpsAccumulator = 0;
        // Moves on from the planned end, not from the current time, so late frames do not add up
        // to a drift.
        _fpsNextPeriod += MEASURE_PERIOD_SECONDS;
    }
}

void FpsCounter::Show(int fps) {
    _fpsText->SetText(fmt::format("<color={}>FPS {}</color>", BandColor(fps), fps));
}

} // namespace Orvane::inline TerminalDomain
