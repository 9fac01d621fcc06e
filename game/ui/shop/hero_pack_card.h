/*
 * Declares a card that can be pooled and filled with one pack after another. Configure finds its
 * parts, Initialize fetches its services and SetData gives it a pack, after which OnShow can be
 * repeated to draw that pack again.
 */
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/pool/i_initializable.h"
#include "framework/presentation/localize/i_localize.h"
#include "game/services/abstraction/i_hero_pack_card.h"

namespace Pellory {

class IChestService;
class IHeroService;
class IShopService;
class IUserInterfaceService;

/// Sells a whole team of heroes for money, at times on sale.
class HeroPackCard final : public Behaviour, public IHeroPackCard, public IInitializable {
public:
    void Initialize(IServiceProvider& serviceProvider) override;

    std::string_view PoolName() const override;
    // Leaving or entering the pool needs no work here, as SetData replaces the pack and redraws
    // the card.
    void OnPopOut() override {}
    void OnPushBack() override {}

    std::string_view ProductPackName() const override;
    void SetTransformProperties(SceneObject& parent, Vector2 localPosition, Vector2 localScale) override;
    void SetData(const HeroPackData& heroPackData) override;
    void OnShow() override;

private:
    void Configure(const JsonView& settings) override;
    void ShowTeamName();
    void ShowHeroes();
    void SetOffSaleUi();
    void BuyButtonClicked();

    Image* _backgroundImage = nullptr;
    Image* _packImage = nullptr;
    Label* _packNameLabel = nullptr;
    // Runs parallel to _heroDescriptionLabels: the same index in both belongs to one hero slot.
    std::vector<Image*> _heroHeadImages;
    std::vector<Label*> _heroDescriptionLabels;
    Label* _normalPriceLabel = nullptr;
    SceneObject* _offSaleObject = nullptr;
    SceneObject* _offPriceObject = nullptr;
    // Carries the same text as _normalPriceLabel, as the former price beside the sale price.
    Label* _normalPriceInOffPanelLabel = nullptr;
    Label* _offPriceInOffPanelLabel = nullptr;

    ILocalize* _localize = nullptr;
    IShopService* _shopService = nullptr;
    IUserInterfaceService* _userInterfaceService = nullptr;
    IChestService* _chestService = nullptr;
    IHeroService* _heroService = nullptr;

    // Borrowed from the caller of SetData and null before the first call. The drawing methods and
    // the buy button read it without a test.
    const HeroPackData* _heroPackData = nullptr;
};

} // namespace Pellory
