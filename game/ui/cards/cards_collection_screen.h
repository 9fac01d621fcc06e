/*
 * Declares the card collection screen, where a hero tab and a decoration tab share a single pooled
 * list of HeroCard tiles. The two card helpers are templates, so the same steps can serve both
 * kinds of card container. The raw pointers start as null and have to be filled by configuration
 * and injection before a tab is loaded.
 */
#pragma once

#include "engine/ui/scroll_view.h"
#include "framework/presentation/audio/i_audio_effect.h"
#include "framework/presentation/ui/base_screen_item.h"
#include "game/ui/cards/hero_card.h"
#include "game/ui/widgets/pooled_list.h"

namespace Pellory {

// Used here through pointers only, so a declaration is enough; the hero and decoration services
// are already declared by hero_card.h.
class IChestService;
class ILevelService;
class TabController;

/// Every hero and decoration of the game, those that the player owns first.
class CardsCollectionScreen final : public BaseScreenItem {
public:
    static constexpr std::string_view SCREEN_NAME = "CardsCollectionScreen";

    std::string_view ScreenName() const override { return SCREEN_NAME; }
    void InjectProperties(IServiceProvider& services) override;
    void OnInitialized() override;
    void OnShow(Action<> onClose, bool showAnimation) override;

private:
    void Configure(const JsonView& settings) override;
    void OnTabClicked(int tabIndex);
    void OnHeroTabClicked();
    void OnDecorationTabClicked();
    void OnCloseButtonCliked();

    // Declared without a body, so the source file that uses it must also see its definition.
    template <class Cards>
    bool CanLevelAny(const Cards& cards) const;
    template <class Cards>
    void LoadCarts(const Cards& cards);

    TabController* _tabConteroller = nullptr;
    SceneObject* _decorationTab = nullptr;
    Button* _closeButton = nullptr;
    ScrollView* _list = nullptr;
    SceneObject* _lockRoot = nullptr;
    SceneObject* _lockHeading = nullptr;
    SceneObject* _unlockRoot = nullptr;
    SceneObject* _unlockHeading = nullptr;
    SceneObject* _canUpgradeHeroBadge = nullptr;
    SceneObject* _canUpgradeDecorationBadge = nullptr;
    IChestService* _chestService = nullptr;
    IDecorationService* _decorationService = nullptr;
    IAudioEffect* _audioEffect = nullptr;
    IHeroService* _heroService = nullptr;
    IPool* _pool = nullptr;
    ILevelService* _levelService = nullptr;
    PooledList<HeroCard> _lastItems;
    bool _isHeroTab = true;
};

} // namespace Pellory
