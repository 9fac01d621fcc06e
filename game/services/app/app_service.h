/*
 * Joins two jobs: answering questions about the user, the network and available updates, and
 * telling storage when to write. The public methods serve the first, while the private handlers
 * are called by the update task, the events and the storage callback.
 */
#pragma once

#include "engine/base/date_time.h"
#include "framework/core/event/i_event.h"
#include "framework/core/injection/needs.h"
#include "framework/core/storage/i_storage.h"
#include "framework/core/storage/i_storage_operation.h"
#include "framework/core/task/i_update_task.h"
#include "game/services/abstraction/i_app_service.h"
#include "platform/ports/i_device.h"

namespace Orvane {
class Engine;
}

namespace Pellory {

class AppDataModel;

/// Keeps the application's own record, and drives the saving of everything: each frame, on losing focus and on
/// quitting.
class AppService final : public IAppService, public Trackable {
public:
    using Dependencies = Needs<Engine&, IDevice&, IEvent&, IUpdateTask&, IStorageOperation&, IStorage&>;

    AppService(Engine& engine, IDevice& device, IEvent& event, IUpdateTask& updateTask,
               IStorageOperation& storageOperation, IStorage& storage);

    bool IsInternetAvailable() const override;
    const std::string& UserId() const override;
    bool CanFetchUpdateStatus() const override;
    bool HasForceUpdate() const override;
    bool HasNewUpdate() const override;
    // Strictly greater, so equal versions give false.
    bool IsUpperVersion(std::string_view forceUpdateVersion, std::string_view compareVersion) const override;
    void SetUpdateData(std::string_view forceVersion, std::string_view newVersion) override;
    void SetNewUpdateAsSeen() override;
    void StartCheckingUpdate() override;
    void CheckingUpdateEnds() override;

private:
    void PumpStorage();
    void OnApplicationQuit();
    void OnApplicationStateChange(bool isFocused);
    // Completes the setup: it stores the model pointer and gives a new player an id.
    void OnModelLoaded(AppDataModel& model);

    Engine& _engine;
    IDevice& _device;
    IStorageOperation& _storageOperation;
    // Not owned, and null until OnModelLoaded runs; the methods that read it do not check.
    AppDataModel* _dataModel = nullptr;
    // The earliest value makes the first check due at once. It lives in memory only, so each start
    // of the application begins with a check due.
    DateTime _checkUpdateDate = DateTime::MinValue();
};

} // namespace Pellory
