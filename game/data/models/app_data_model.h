#pragma once

#include <string>

#include "game/data/models/save_model.h"

namespace Pellory {

/// The application's own user id, and the updates that have been announced to it.
class AppDataModel final : public SaveModel {
public:
    static constexpr std::string_view FILE_NAME = "App.bin";

    const std::string& UserId() const { return _userId; }
    void SetUserId(std::string_view userId) { Assign(_userId, std::string(userId)); }
    const std::string& ForceUpdateVersion() const { return _forceVersion; }
    void SetForceUpdateVersion(std::string_view version) { Assign(_forceVersion, std::string(version)); }
    const std::string& NewUpdateVersion() const { return _newVersion; }
    void SetNewUpdateVersion(std::string_view version) { Assign(_newVersion, std::string(version)); }
    /// The player has seen the announcement of the new version.
    bool NewUpdateFlag() const { return _newFlag; }
    void SetNewUpdateFlag(bool isSeen) { Assign(_newFlag, isSeen); }
    void ClearData() override { SetUserId({}); }

    bool IsEncrypt() const override { return true; }
    std::string_view ModelName() const override { return FILE_NAME; }
    void Fields(Archive& archive) override {
        archive("_userId", _userId)("_forceVersion", _forceVersion)("_newVersion", _newVersion)("_newFlag", _newFlag);
    }

private:
    std::string _userId;
    std::string _forceVersion;
    std::string _newVersion;
    bool _newFlag = false;
};

} // namespace Pellory
