#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "game/pellory.h"

namespace Orvane {
class Animation;
class Image;
} // namespace Orvane

namespace Pellory {

/// A food maker's stars, the way to the next one with the gem that waits there, and the cheer when it is reached.
class StarProgress final : public Behaviour {
public:
    void Show(int starCount, int maxStar, float progress);
    void Celebrate(bool addDevice);
    void StopCelebrating();

private:
    void Configure(const JsonView& settings) override;
    Routine WinGem();
    Routine ShowUpgradeEffects(bool addDevice);
    void RestGem() const;

    std::vector<SceneObject*> _starParents;
    std::vector<Image*> _starImage;
    Image* _progressFill = nullptr;
    Animation* _gemIconAnimation = nullptr;
    Animation* _2XProfitBonusAnimation = nullptr;
    Animation* _newMachineBonusAnimation = nullptr;
    bool _hasGemLeft = true;
};

} // namespace Pellory
