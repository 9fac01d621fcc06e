/*
 * Runs a pooled box that waits for one tap. OnPopOut and OnPushBack pair the level-close listener,
 * SetData places the box and stores the callback, and a tap runs that callback and returns the box
 * to the pool. Initialize must come first, as the rest uses its services.
 */
#include "game/scene/production/gift_box.h"

#include "engine/graphics/sprite_renderer.h"
#include "game/data/common/event_extension.h"
#include "game/data/common/pool_extention.h"
#include "game/data/keys/audio_key.h"
#include "game/ui/widgets/sprite_button.h"

namespace Pellory {

void GiftBox::Configure(const JsonView&) {
    _spriteRenderer = Part<SpriteRenderer>("box");
    _arrowPoint = Part("arrowPoint");
    _tutorialItems = {Part("box")};
    Part<SpriteButton>("box")->OnClick().Add({this, &GiftBox::OnBoxClicked});
}

void GiftBox::Initialize(IServiceProvider& serviceProvider) {
    serviceProvider.SetProperties(_audioEffect, _event, _pool);
}

void GiftBox::OnPopOut() {
    ListenToEvent<EEventType::OnLevelClose>(*_event, {this, &GiftBox::ReturnToPool});
}

void GiftBox::OnPushBack() {
    RemoveEventListener<EEventType::OnLevelClose>(*_event, {this, &GiftBox::ReturnToPool});
    _onClicked = nullptr;
}

void GiftBox::SetData(Vector2 position, int boxOrder, Action<> onClicked) {
    // Changes only the order within the layer the sprite is already on.
    _spriteRenderer->SetDrawOrder({_spriteRenderer->DrawOrder().layer, boxOrder});
    Object().SetPosition(position);
    _onClicked = std::move(onClicked);
    // Sent last, so listeners find the box placed and its callback set.
    BroadcastEvent<EEventType::OnGiftBoxCreated>(*_event, this);
}

void GiftBox::OnBoxClicked() {
    _audioEffect->PlayEffect(AudioKey::BoxPop);
    // Runs before the return to the pool, because OnPushBack clears _onClicked.
    _onClicked();
    ReturnToPool();
}

void GiftBox::ReturnToPool() {
    PoolExtention::AddGameBehaviorEx(*_pool, *this, POOL_NAME);
}

} // namespace Pellory
