#pragma once

#include <array>

#include "game/data/hero/card_shelf.h"
#include "game/data/hero/hero_slot_state.h"
#include "game/data/hero/powerup_data.h"
#include "game/data/models/save_model.h"

namespace Pellory {

/// The player's hero cards and hero slots.
class HeroDataModel final : public SaveModel {
public:
    static constexpr std::string_view FILE_NAME = "HDMoC.bin";
    static constexpr bool IS_ENCRYPT = false;

    bool IsEncrypt() const override { return IS_ENCRYPT; }
    std::string_view ModelName() const override { return FILE_NAME; }
    void Initialization() override { _heroData.Reset(); }
    void Fields(Archive& archive) override;

    std::span<const Pellory::HeroData> HeroData() const { return _heroData.Cards(); }
    int HeroCount() const { return _heroData.Count(); }
    /// True when the hero is new.
    bool AddHeroCard(std::string_view heroName, int count);
    int GetCardCount(std::string_view heroName) const { return _heroData.SpareCards(heroName); }
    int GetCardLevel(std::string_view cartName) const { return _heroData.Level(cartName); }
    /// Does nothing without enough spare cards.
    void LevelUpCart(std::string_view cartName, int cartCost);

    const std::array<std::string, HERO_SLOT_COUNT>& SelectedHeroes() const { return _selectedHeroes; }
    const std::string& SelectedHero1() const { return _selectedHeroes[0]; }
    const std::string& SelectedHero2() const { return _selectedHeroes[1]; }
    const std::string& SelectedHero3() const { return _selectedHeroes[2]; }
    /// Empty for an empty slot, and for one that does not exist.
    const std::string& GetActiveHeroInSlot(int slotIndex) const;
    void SetSelectedHero(std::string_view heroName, int slotIndex);
    int UnlockedSlots() const { return _unlockedSlots; }
    void SetUnlockedSlots(int count);

private:
    std::array<std::string, HERO_SLOT_COUNT> _selectedHeroes;
    CardShelf<Pellory::HeroData> _heroData;
    int _unlockedSlots = 0;
};

} // namespace Pellory
