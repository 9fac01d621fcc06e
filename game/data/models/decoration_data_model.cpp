#include "game/data/models/decoration_data_model.h"

#include "engine/base/log.h"

namespace Pellory {

bool DecorationDataModel::AddDecoration(std::string_view decorationName, int count, EDecorationType decorationType) {
    SetAsChange();
    return _decorationData.Add({decorationName, count, 1, decorationType});
}

void DecorationDataModel::LevelUpCart(std::string_view cartName, int cartCost) {
    auto* decoration = _decorationData.Find(cartName);
    if (!decoration) {
        Log::Error("{} cart Not Found", cartName);
        return;
    }
    decoration->LevelUp(cartCost);
    SetAsChange();
}

bool DecorationDataModel::IsDecorationItemActive(std::string_view cartName) const {
    const auto* decoration = _decorationData.Find(cartName);
    return decoration && decoration->IsPowerUpActive();
}

void DecorationDataModel::SetPowerUpActivation(std::string_view cartName, bool state) {
    if (auto* decoration = _decorationData.Find(cartName)) {
        decoration->SetIsPowerUpActive(state);
        SetAsChange();
    }
}

std::string DecorationDataModel::GetActiveDecorationByType(EDecorationType decorationType) const {
    for (const auto& decoration : DecorationData()) {
        if (decoration.DecorationType() == decorationType && decoration.IsPowerUpActive()) {
            return decoration.PowerUpName();
        }
    }
    return {};
}

std::vector<std::string> DecorationDataModel::GetDecorationByType(EDecorationType decorationType) const {
    std::vector<std::string> names;
    for (const auto& decoration : DecorationData()) {
        if (decoration.DecorationType() == decorationType) {
            names.push_back(decoration.PowerUpName());
        }
    }
    return names;
}

bool DecorationDataModel::HaveNotif(std::string_view decorationName) const {
    const auto* decoration = _decorationData.Find(decorationName);
    return decoration && !decoration->IsNotifSeen();
}

void DecorationDataModel::SetNotifSeen(std::string_view decorationName) {
    if (auto* decoration = _decorationData.Find(decorationName)) {
        decoration->SetIsNotifSeen(true);
        SetAsChange();
    }
}

} // namespace Pellory
