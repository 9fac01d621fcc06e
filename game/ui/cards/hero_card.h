#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/pool/i_initializable.h"
#include "framework/core/pool/i_poolable.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "game/pellory.h"

namespace Pellory {

class ChestCardBaseData;
class IDecorationService;
class IHeroService;

/// A tile of the card collection, for a hero or for a decoration.
class HeroCard final : public Behaviour, public IPoolable, public IInitializable {
public:
    static constexpr std::string_view POOL_NAME = "HeroCard";

    std::string_view PoolName() const override { return POOL_NAME; }
    void OnPopOut() override {}
    void OnPushBack() override {}
    void Initialize(IServiceProvider& serviceProvider) override;

    void SetData(const ChestCardBaseData& powerupCardData);
    /// A locked tile is grey, and has a padlock in place of its progress.
    void SetLocked(bool isLocked);

private:
    void Configure(const JsonView& settings) override;
    void OnCartButtonCliced();

    Label* _cardCountLabel = nullptr;
    Label* _level = nullptr;
    Button* _cartButton = nullptr;
    Image* _image = nullptr;
    Image* _cartFillImage = nullptr;
    Image* _background = nullptr;
    SceneObject* _upgradeBadge = nullptr;
    SceneObject* _progress = nullptr;
    SceneObject* _padlock = nullptr;
    IDecorationService* _decorationService = nullptr;
    IHeroService* _heroService = nullptr;
    IScreenStack* _screens = nullptr;
    int _cardCount = 0;
    const ChestCardBaseData* _powerupCardData = nullptr;
};

} // namespace Pellory
