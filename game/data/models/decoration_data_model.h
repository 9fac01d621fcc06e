#pragma once

#include <ranges>

#include "game/data/decoration/decoration_data.h"
#include "game/data/hero/card_shelf.h"
#include "game/data/models/save_model.h"

namespace Pellory {

/// The player's decoration cards.
class DecorationDataModel final : public SaveModel {
public:
    static constexpr std::string_view FILE_NAME = "DeDm.bin";
    static constexpr bool IS_ENCRYPT = false;

    bool IsEncrypt() const override { return IS_ENCRYPT; }
    std::string_view ModelName() const override { return FILE_NAME; }
    bool IsInvalid() const override { return !_decorationData.HasSlots(); }
    void Initialization() override { _decorationData.Reset(); }
    void Fields(Archive& archive) override { _decorationData.FieldsAs(archive, "_decorationData", "_dataCount"); }

    std::span<const Pellory::DecorationData> DecorationData() const { return _decorationData.Cards(); }
    int DataCount() const { return _decorationData.Count(); }
    /// True when the decoration is new; it starts inactive.
    bool AddDecoration(std::string_view decorationName, int count, EDecorationType decorationType);
    int GetCardCount(std::string_view cartName) const { return _decorationData.SpareCards(cartName); }
    int GetCardLevel(std::string_view cartName) const { return _decorationData.Level(cartName); }
    /// The caller makes sure that there are enough spare cards.
    void LevelUpCart(std::string_view cartName, int cartCost);

    bool IsDecorationItemActive(std::string_view cartName) const;
    void SetPowerUpActivation(std::string_view cartName, bool state);
    /// The names of the active decorations, as a view that allocates nothing.
    auto GetActiveDecoration() const {
        return DecorationData() | std::views::filter(&Pellory::DecorationData::IsPowerUpActive) |
               std::views::transform(&PowerupData::PowerUpName);
    }
    std::string GetActiveDecorationByType(EDecorationType decorationType) const;
    std::vector<std::string> GetDecorationByType(EDecorationType decorationType) const;

    bool HaveNotif(std::string_view decorationName) const;
    void SetNotifSeen(std::string_view decorationName);

private:
    CardShelf<Pellory::DecorationData> _decorationData;
};

} // namespace Pellory
