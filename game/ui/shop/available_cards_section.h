#pragma once

#include <fmt/format.h>

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/pellory.h"

namespace Pellory {

/// The cards owned of a hero, against those that its next level takes.
class AvailableCardsSection final : public Behaviour {
public:
    void SetData(int currentCardCount, int targetCount) {
        _fillImage->SetFillAmount(
            targetCount > 0 ? static_cast<float>(currentCardCount) / static_cast<float>(targetCount) : 1.0f);
        _countLabel->SetText(fmt::format("{}/{}", currentCardCount, targetCount));
    }

private:
    void Configure(const JsonView&) override {
        _fillImage = Part<Image>("fill");
        _countLabel = Part<Label>("label");
    }

    Image* _fillImage = nullptr;
    Label* _countLabel = nullptr;
};

} // namespace Pellory
