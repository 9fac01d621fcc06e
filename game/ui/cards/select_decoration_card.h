/*
 * Declares a list entry that is handed out by a pool and refilled through SetData. The tap leaves
 * through a callback that carries the decoration's name, so the card needs no knowledge of the
 * screen that shows it.
 */
#pragma once

#include "engine/ui/button.h"
#include "framework/core/pool/i_initializable.h"
#include "framework/core/pool/i_poolable.h"
#include "game/ui/cards/card_summary.h"

namespace Pellory {

class IChestService;
class IDecorationService;

/// An owned decoration in the list of its kind.
class SelectDecorationCard final : public Behaviour, public IPoolable, public IInitializable {
public:
    static constexpr std::string_view POOL_NAME = "SelectDecorationCard";

    std::string_view PoolName() const override { return POOL_NAME; }
    // Nothing is held per use: SetData overwrites the card, callback and badge, so taking out and
    // putting back need no work.
    void OnPopOut() override {}
    void OnPushBack() override {}
    void Initialize(IServiceProvider& serviceProvider) override;

    // Null until the first SetData, and afterwards still the last decoration shown.
    const ChestCardBaseData* DecorationCardData() const { return _decorationCardData; }
    /// Counts as the player having seen the decoration's "new" mark.
    void SetData(std::string_view decorationName, Action<std::string_view> onCardClick);

private:
    void Configure(const JsonView& settings) override;
    void OnOnDecorationCardClick();

    CardSummary* _summary = nullptr;
    Label* _buttonLabel = nullptr;
    Button* _cardButton = nullptr;
    Image* _cardButtonColor = nullptr;
    SceneObject* _newBadge = nullptr;
    IDecorationService* _decorationService = nullptr;
    IChestService* _chestService = nullptr;
    ILocalize* _localize = nullptr;
    const ChestCardBaseData* _decorationCardData = nullptr;
    Action<std::string_view> _onCardClick;
};

} // namespace Pellory
