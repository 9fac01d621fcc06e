#pragma once

#include "engine/scene/scene_object.h"
#include "game/pellory.h"

namespace Pellory {

/// Decides when a served customer leaves a tip, and what it is worth. Chances are in percent.
class ITipService {
public:
    virtual ~ITipService() = default;

    /// Shows a tip at the tip point `pathId`, or adds to the one lying there.
    virtual void CreateTip(int pathId, float activeTipAmountFactor) = 0;
    /// Draws; every refusal makes the next tip likelier.
    virtual bool CanCreateTip(int totalCustomerCount, float passiveTipChance, float activeTipChance) = 0;
    virtual void CheckAndCreateTip(int pathId, int totalCustomerCount, float activeTipChance,
                                   float activeTipAmountFactor) = 0;
    virtual void RegisterTipPoint(int id, SceneObject* point) = 0;
};

} // namespace Pellory
