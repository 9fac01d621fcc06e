/*
 * Sends pooled coin and gem icons from this object to a target. The two routines space the icons
 * out over time, and CreateAnimationObjects launches each one: it hovers, flies, shrinks and goes
 * back to the pool by itself. The target is held by reference across the waits, so it must outlive
 * the routine that pours towards it.
 */
#include "game/ui/hud/flying_icons.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/scene/engine.h"
#include "engine/ui/rect_transform.h"
#include "game/data/keys/audio_key.h"

namespace Pellory {

namespace {

constexpr std::string_view COIN_KEY = "Coin";
constexpr std::string_view GEM_KEY = "Gem";
constexpr int COINS_IN_ANIMATION = 20;
constexpr int MAX_GEM_IN_ANIMATION = 20;
constexpr float COIN_INTERVAL = 0.05f;
constexpr float GEM_INTERVAL = 0.1f;
constexpr int SCATTER = 50;
constexpr float HOVER_SECONDS = 1.0f;
constexpr float FLIGHT_SECONDS = 0.5f;
constexpr float SHRINK_SECONDS = 0.25f;

} // namespace

void FlyingIcons::Initialization(IServiceProvider& services) {
    services.SetProperties(_pool, _audioEffect);
}

Routine FlyingIcons::PourCoins(SceneObject& target) {
    // Played once for the whole shower, unlike the gem sound, which comes with each icon.
    _audioEffect->PlayEffect(AudioKey::CoinFall);
    for (int i = 0; i < COINS_IN_ANIMATION; ++i) {
        CreateAnimationObjects(COIN_KEY, target);
        // 20 coins at 0.05 seconds take about one second, so the first coin leaves its hover
        // roughly when the last ones appear.
        co_await WaitForSeconds(COIN_INTERVAL);
    }
}

Routine FlyingIcons::PourGems(SceneObject& target, int count) {
    // A count of 35 shows 20 gems, and a count of zero or less shows none.
    for (int left = std::min(count, MAX_GEM_IN_ANIMATION); left > 0; --left) {
        CreateAnimationObjects(GEM_KEY, target);
        _audioEffect->PlayEffect(AudioKey::GemCollect);
        co_await WaitForSeconds(GEM_INTERVAL);
    }
}

void FlyingIcons::CreateAnimationObjects(std::string_view poolKey, SceneObject& target) {
    auto* rect = _pool->GetGameComponent<RectTransform>(poolKey);
    if (!rect) {
        return;
    }
    SceneObject& icon = rect->Object();
    // An icon from the pool may carry traces of its last flight: a leftover tween would disturb
    // the new ones, and its scale was shrunk to zero.
    Tween::Cancel(icon);
    icon.SetParent(&Object());
    icon.SetLocalScale(1.0f);
    Random& random = GetEngine().Rng();
    const int x = random.Range(-SCATTER, SCATTER);
    const int y = random.Range(-SCATTER, SCATTER);
    rect->SetAnchoredPosition(Vector2(x, y));

    // The key is captured as a view, so it must refer to lasting text, as the two constants do.
    const Action<> giveBack(this, [this, rect, poolKey] { _pool->AddGameComponent(*rect, poolKey); });
    // The delay is 1.0 + 0.5 - 0.25 = 1.25 seconds, so the shrinking ends at 1.5 seconds, together
    // with the move.
    Tween::Scale(icon, Vector2(0.0f), SHRINK_SECONDS, {HOVER_SECONDS + FLIGHT_SECONDS - SHRINK_SECONDS, EEase::In, {}});
    // The target's position is read once, at launch. The move also hands the icon back, so it must
    // run to its end for the pool to regain it.
    Tween::Move(icon, target.Position(), FLIGHT_SECONDS, {HOVER_SECONDS, EEase::InOut, giveBack});
}

} // namespace Pellory
