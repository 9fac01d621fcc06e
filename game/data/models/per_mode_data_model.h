#pragma once

#include <string>
#include <string_view>

#include "game/data/models/save_model.h"

namespace Pellory {

/// A save model that exists once for each game mode, and so is told its file name by its owner.
class PerModeDataModel : public SaveModel {
public:
    static constexpr bool IS_ENCYPT = false;

    bool IsEncrypt() const final { return IS_ENCYPT; }
    std::string_view ModelName() const final { return _fileName; }
    void SetFileName(std::string_view fileName) { Assign(_fileName, std::string(fileName)); }

private:
    std::string _fileName;
};

} // namespace Pellory
