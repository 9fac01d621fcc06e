#pragma once

#include <string>

#include "game/data/models/save_model.h"

namespace Pellory {

/// Which hero pack is on sale.
class OffSaleDataModel final : public SaveModel {
public:
    static constexpr std::string_view FILE_NAME = "OsaDM.bin";
    static constexpr bool IS_ENCYPT = true;

    bool IsEncrypt() const override { return IS_ENCYPT; }
    std::string_view ModelName() const override { return FILE_NAME; }

    const std::string& CurrentSalePackName() const { return _currentSalePackName; }
    void AddOffSalePack(std::string_view packName) { Assign(_currentSalePackName, std::string(packName)); }

    void Fields(Archive& archive) override { archive("_currentSalePackName", _currentSalePackName); }

private:
    std::string _currentSalePackName;
};

} // namespace Pellory
