#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/presentation/localize/i_localize.h"
#include "game/data/common/e_powerup_effect.h"
#include "game/pellory.h"

namespace Pellory {

class ChestCardBaseData;

/// What a row in a list of heroes or decorations says of its card: picture, name, rarity, level and effect.
class CardSummary final : public Behaviour {
public:
    void ShowCard(const ILocalize& localize, const ChestCardBaseData& card, int level);
    void ShowEffect(std::string_view name, std::string_view sprite, EPowerupEffect effect, float amount);

private:
    void Configure(const JsonView& settings) override;

    Image* _picture = nullptr;
    Image* _background = nullptr;
    Image* _effectImage = nullptr;
    Label* _nameLabel = nullptr;
    Label* _rarityLabel = nullptr;
    Label* _levelLabel = nullptr;
    Label* _effectLabel = nullptr;
    Label* _effectPercent = nullptr;
};

} // namespace Pellory
