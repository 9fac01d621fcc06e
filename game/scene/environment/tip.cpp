/*
 * Runs a tip from placement to collection. SetData places it and resets the amount, AddValue
 * raises the amount while customers leave more, and a tap pays it out and reports the tip's id
 * through the callback. Initialize must come before SetData, which already plays a sound through
 * an injected service.
 */
#include "game/scene/environment/tip.h"

#include "engine/ui/tap_area.h"
#include "framework/core/injection/i_service_provider.h"
#include "game/data/keys/audio_key.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_tutorial_service.h"

namespace Pellory {

void Tip::Configure(const JsonView&) {
    _animation = Part<Animation>();
    _coinValueLabel = Part<WorldText>("coinValueLabel");
    Part<TapArea>()->Clicked.Add({this, &Tip::Collect});
}

void Tip::Initialize(IServiceProvider& serviceProvider) {
    serviceProvider.SetProperties(_currencyService, _audioEffect, _tutorialService);
}

void Tip::SetData(Vector2 position, float scale, int id, Action<int> onTipConsume) {
    Object().SetPosition(position);
    Object().SetLocalScale(scale);
    _id = id;
    _onTipGeted = std::move(onTipConsume);
    ShowValue(CurrencyCarrier::Zero());
    _audioEffect->PlayEffect(AudioKey::Tip);
}

void Tip::AddValue(CurrencyCarrier tipValue) {
    _animation->Play();
    ShowValue(_tipValue + tipValue);
}

void Tip::ShowValue(CurrencyCarrier value) {
    _tipValue = value;
    _coinValueLabel->SetText(value.ToString());
}

void Tip::Collect() {
    // A tap during the tutorial is dropped but the amount stays, so a later tap can still collect
    // it.
    if (_tutorialService->IsTutorialRunning()) {
        return;
    }
    _currencyService->AddCoinWithoutBooster(_tipValue);
    _onTipGeted(_id);
}

} // namespace Pellory
