#pragma once

#include "engine/scene/behaviour.h"
#include "game/pellory.h"

namespace Pellory {

/// Tells, on a button that plays an ad, whether the ad is ready ("adIcon") or still on its way ("adLoading").
class AdMarks final : public Behaviour {
public:
    void Show(bool isAdAvailable) const;

private:
    void Configure(const JsonView& settings) override;

    SceneObject* _adIcon = nullptr;
    SceneObject* _adLoading = nullptr;
};

} // namespace Pellory
