#include "game/data/models/hero_data_model.h"

#include "game/data/common/saved_number.h"

namespace Pellory {
namespace {

bool IsSlot(int slotIndex) {
    return slotIndex >= 0 && slotIndex < HERO_SLOT_COUNT;
}

} // namespace

void HeroDataModel::Fields(Archive& archive) {
    archive("_currentSelectedHero", _selectedHeroes[0]);
    archive("_currentSelectedHero2", _selectedHeroes[1]);
    archive("_currentSelectedHero3", _selectedHeroes[2]);
    _heroData.FieldsAs(archive, "_heroData", "_cartCount");
    SavedNumber::Count(archive, "_unlockedSlots", _unlockedSlots, HERO_SLOT_COUNT - 1);
}

bool HeroDataModel::AddHeroCard(std::string_view heroName, int count) {
    SetAsChange();
    return _heroData.Add({heroName, count, 1});
}

void HeroDataModel::LevelUpCart(std::string_view cartName, int cartCost) {
    Pellory::HeroData* hero = _heroData.Find(cartName);
    if (hero && hero->CartCount() >= cartCost) {
        hero->LevelUp(cartCost);
        SetAsChange();
    }
}

const std::string& HeroDataModel::GetActiveHeroInSlot(int slotIndex) const {
    static const std::string NOBODY;
    return IsSlot(slotIndex) ? _selectedHeroes[static_cast<std::size_t>(slotIndex)] : NOBODY;
}

void HeroDataModel::SetSelectedHero(std::string_view heroName, int slotIndex) {
    if (IsSlot(slotIndex)) {
        _selectedHeroes[static_cast<std::size_t>(slotIndex)] = heroName;
    }
    SetAsChange();
}

void HeroDataModel::SetUnlockedSlots(int count) {
    Assign(_unlockedSlots, std::clamp(count, 0, HERO_SLOT_COUNT - 1));
}

} // namespace Pellory
