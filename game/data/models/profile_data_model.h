#pragma once

#include <string>

#include "game/data/models/save_model.h"

namespace Pellory {

/// The display name that the backend accepted; empty until there is one.
class ProfileDataModel final : public SaveModel {
public:
    static constexpr std::string_view FILE_NAME = "Profile.bin";

    const std::string& DisplayName() const { return _name; }
    void SetDisplayName(std::string_view name) { Assign(_name, std::string(name)); }
    void ClearData() override { SetDisplayName({}); }

    std::string_view ModelName() const override { return FILE_NAME; }
    void Fields(Archive& archive) override { archive("_name", _name); }

private:
    std::string _name;
};

} // namespace Pellory
