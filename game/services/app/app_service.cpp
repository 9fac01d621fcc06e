/*
 * Keeps the player's id and the known update versions, and passes the application's events on to
 * storage. The constructor hooks up the frame update, quitting and focus changes, then asks for
 * the data model; the user id and the version methods need that model to have arrived. An update
 * check is framed by StartCheckingUpdate and CheckingUpdateEnds, which move the date that
 * CanFetchUpdateStatus compares with the clock.
 */
#include "game/services/app/app_service.h"

#include "engine/base/guid.h"
#include "engine/base/log.h"
#include "engine/base/stable_hash.h"
#include "engine/base/text.h"
#include "engine/scene/engine.h"
#include "game/data/common/event_extension.h"
#include "game/data/models/app_data_model.h"

namespace Pellory {
namespace {

constexpr TimeSpan UPDATE_CHECK_INTERVAL = TimeSpan::FromDays(1);

} // namespace

AppService::AppService(Engine& engine, IDevice& device, IEvent& event, IUpdateTask& updateTask,
                       IStorageOperation& storageOperation, IStorage& storage)
    : _engine(engine), _device(device), _storageOperation(storageOperation) {
    updateTask.RegisterUpdateTask({this, &AppService::PumpStorage});
    ListenToEvent<EEventType::OnApplicationQuit>(event, {this, &AppService::OnApplicationQuit});
    ListenToEvent<EEventType::OnApplicationStateChange>(event, {this, &AppService::OnApplicationStateChange});
    storageOperation.LogErrorListener().Add({this, [](std::string_view message) { Log::Error("{}", message); }});
    storage.LoadingModelAsync<AppDataModel>(AppDataModel::FILE_NAME, true, {this, &AppService::OnModelLoaded});
}

bool AppService::IsInternetAvailable() const {
    return _engine.IsNetworkReachable();
}

const std::string& AppService::UserId() const {
    return _dataModel->UserId();
}

bool AppService::CanFetchUpdateStatus() const {
    return _engine.Clock().UtcNow() > _checkUpdateDate;
}

bool AppService::HasForceUpdate() const {
    return IsUpperVersion(_dataModel->ForceUpdateVersion(), _device.ApplicationVersion());
}

bool AppService::HasNewUpdate() const {
    // The flag means that the player has seen this version, so a seen update is no longer
    // announced even though it is still newer.
    return !_dataModel->NewUpdateFlag() && IsUpperVersion(_dataModel->NewUpdateVersion(), _device.ApplicationVersion());
}

bool AppService::IsUpperVersion(std::string_view forceUpdateVersion, std::string_view compareVersion) const {
    const std::vector<std::string_view> leftParts = Split(forceUpdateVersion, '.');
    const std::vector<std::string_view> rightParts = Split(compareVersion, '.');
    // Parts are compared as numbers from the left, and the first difference decides: for "1.10.0"
    // against "1.9.5", 1 equals 1, then 10 exceeds 9, so the result is true. Comparing text would
    // put "9" above "10". A pair in which either part is not a number is passed over.
    for (std::size_t i = 0; i < std::min(leftParts.size(), rightParts.size()); ++i) {
        const std::optional<int> left = ParseInt(leftParts[i]);
        const std::optional<int> right = ParseInt(rightParts[i]);
        if (left && right && *left != *right) {
            return *left > *right;
        }
    }
    return false;
}

void AppService::SetUpdateData(std::string_view forceVersion, std::string_view newVersion) {
    if (forceVersion != _dataModel->ForceUpdateVersion()) {
        _dataModel->SetForceUpdateVersion(forceVersion);
    }
    // Only a version that is both different and above the installed one clears the seen flag. With
    // 1.4.0 installed, a first 1.5.0 is announced, the same 1.5.0 sent again leaves the flag
    // alone, and 1.6.0 is announced anew.
    if (newVersion != _dataModel->NewUpdateVersion() && IsUpperVersion(newVersion, _device.ApplicationVersion())) {
        _dataModel->SetNewUpdateVersion(newVersion);
        _dataModel->SetNewUpdateFlag(false);
    }
}

void AppService::SetNewUpdateAsSeen() {
    _dataModel->SetNewUpdateFlag(true);
}

void AppService::StartCheckingUpdate() {
    // No clock time exceeds this date, so no second check is due until CheckingUpdateEnds sets a
    // real one.
    _checkUpdateDate = DateTime::MaxValue();
}

void AppService::CheckingUpdateEnds() {
    // Counted from the end of the check, so the next one is due a day after this one finished.
    _checkUpdateDate = _engine.Clock().UtcNow() + UPDATE_CHECK_INTERVAL;
}

void AppService::PumpStorage() {
    _storageOperation.StorageUpdate(_engine.Time().delta);
}

void AppService::OnApplicationQuit() {
    _storageOperation.ForceSave();
}

void AppService::OnApplicationStateChange(bool isFocused) {
    if (!isFocused) {
        // A system may end an application in the background without a quit event, so losing focus
        // is treated as a possible last chance to save.
        _storageOperation.ForceSave();
    }
}

void AppService::OnModelLoaded(AppDataModel& model) {
    _dataModel = &model;
    // An id is made only when the record has none; an existing one must stay, as it identifies the
    // player.
    if (model.UserId().empty()) {
        // Two devices that were started from the same seed must still be two players.
        Random random(_engine.Rng().Next() ^ StableHash(_device.UniqueIdentifier()));
        model.SetUserId(NewGuid(random));
    }
}

} // namespace Pellory
