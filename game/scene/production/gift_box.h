/*
 * Declares a reusable box whose services and scene parts last across uses, while its position,
 * draw order and callback are given anew through SetData. The pool interfaces supply the hooks
 * that start and end a use.
 */
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/core/event/i_event.h"
#include "framework/core/pool/i_initializable.h"
#include "framework/core/pool/i_pool.h"
#include "framework/core/pool/i_poolable.h"
#include "framework/presentation/audio/i_audio_effect.h"
#include "game/pellory.h"

namespace Orvane {
class SpriteRenderer;
} // namespace Orvane

namespace Pellory {

/// The box that a bought station waits in until it is tapped.
class GiftBox final : public Behaviour, public IInitializable, public IPoolable {
public:
    static constexpr std::string_view POOL_NAME = "GiftBox";

    void Initialize(IServiceProvider& serviceProvider) override;
    std::string_view PoolName() const override { return POOL_NAME; }
    void OnPopOut() override;
    void OnPushBack() override;

    // Call it after taking the box from the pool and before it can be tapped, since a tap runs
    // onClicked without checking it.
    void SetData(Vector2 position, int boxOrder, Action<> onClicked);

    SceneObject& ArrowPoint() const { return *_arrowPoint; }
    const std::vector<SceneObject*>& TutorialItems() const { return _tutorialItems; }

private:
    void Configure(const JsonView& settings) override;
    void OnBoxClicked();
    void ReturnToPool();

    SpriteRenderer* _spriteRenderer = nullptr;
    SceneObject* _arrowPoint = nullptr;
    std::vector<SceneObject*> _tutorialItems;

    IAudioEffect* _audioEffect = nullptr;
    IEvent* _event = nullptr;
    IPool* _pool = nullptr;

    // Belongs to the current use only. When the level closes, the box goes back without running
    // it.
    Action<> _onClicked;
};

} // namespace Pellory
