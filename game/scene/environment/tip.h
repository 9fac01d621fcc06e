/*
 * Declares a pooled tip that holds its amount, its label and the callback to its user. One object
 * serves many tips in turn, so what belongs to a single use is set again by SetData.
 */
#pragma once

#include "engine/animation/animation.h"
#include "engine/graphics/world_text.h"
#include "framework/core/pool/i_initializable.h"
#include "framework/core/pool/i_poolable.h"
#include "framework/presentation/audio/i_audio_effect.h"
#include "game/services/abstraction/i_tip.h"

namespace Pellory {

class ICurrencyService;
class ITutorialService;

/// Coins that customers have left at a tip point. They go into the wallet when the player taps them.
class Tip final : public Behaviour, public ITip, public IInitializable, public IPoolable {
public:
    void Initialize(IServiceProvider& serviceProvider) override;
    std::string_view PoolName() const override { return POOL_NAME; }
    // Only the amount is cleared here; the label keeps its old text until SetData calls ShowValue.
    void OnPopOut() override { _tipValue = CurrencyCarrier::Zero(); }
    void OnPushBack() override {}

    Vector2 Position() const override { return Object().Position(); }
    void SetData(Vector2 position, float scale, int id, Action<int> onTipConsume) override;
    void AddValue(CurrencyCarrier tipValue) override;

private:
    void Configure(const JsonView& settings) override;
    void ShowValue(CurrencyCarrier value);
    void Collect();

    Animation* _animation = nullptr;
    WorldText* _coinValueLabel = nullptr;
    ICurrencyService* _currencyService = nullptr;
    IAudioEffect* _audioEffect = nullptr;
    ITutorialService* _tutorialService = nullptr;
    // ShowValue writes this together with the label: with 5 shown, adding 3 stores 8 and displays
    // 8.
    CurrencyCarrier _tipValue;
    int _id = 0;
    // Set by SetData and called by Collect without a check, so SetData must precede the first
    // collected tap.
    Action<int> _onTipGeted;
};

} // namespace Pellory
