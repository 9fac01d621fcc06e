/*
 * Gives the game its view of the restaurants: which one is active, what comes next, and the
 * configuration of the one loaded. Indexes start at 0 and are used for table lookups and the save,
 * while level numbers start at 1 and are used for comparisons. Between closing one level and
 * creating the next there is no current level, and the methods that depend on it return null or
 * wait.
 */
#pragma once

#include "engine/base/handle.h"
#include "framework/core/event/i_event.h"
#include "framework/core/injection/i_service_provider.h"
#include "framework/core/resource/i_content_database.h"
#include "framework/core/storage/i_storage.h"
#include "framework/core/task/i_update_task.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "framework/presentation/audio/i_audio_loop.h"
#include "game/services/abstraction/i_level_service.h"

namespace Pellory {

class ILevel;
class ILevelFactory;
class ITutorialService;
class LevelDataCollection;
class LevelDataModel;

/// Loads the active restaurant, announces the steps of its life and gives it its frames.
class LevelService final : public ILevelService, public Trackable {
public:
    using Dependencies = Needs<ILevelFactory&, IServiceProvider&, IStorage&, IEvent&, IUpdateTask&, IContentDatabase&,
                               IAnalytic&, ITutorialService&, IAudioLoop&>;

    LevelService(ILevelFactory& levelFactory, IServiceProvider& serviceProvider, IStorage& storage, IEvent& eventSystem,
                 IUpdateTask& updateTask, IContentDatabase& contentDatabase, IAnalytic& analytic,
                 ITutorialService& tutorialService, IAudioLoop& audioLoop);

    int ActiveLevelIndex() const override;
    bool IsRateUsSeen() const override;
    void SetIsRateUsSeen(bool isSeen) override;
    const LevelBaseData& CurrentLevelBaseData() const override { return GetLevelBaseData(ActiveLevelIndex()); }
    const LevelBaseData* NextLevelBaseData() const override;
    // Null while no level is loaded, so callers must check it.
    const RetaurantConfiguration* CurrentLevelConfigurationData() const override;
    void LoadLevel(std::string_view levelName, bool isShowLoading) override;
    void OnLevelClosed() override;
    void LoadActiveLevel(Action<> onDone) override;
    // Expects an index from 0 to LevelCount() - 1, not a level number.
    const LevelBaseData& GetLevelBaseData(int restaurantIndex) const override;
    int LevelCount() const override;
    void UnlockNextLevel() override;
    void PlayLevelMusic() override;
    // Takes a number counted from 1: at index 2 the player is at level 3, so 3 gives true and 4
    // gives false.
    bool IsLevelGreaterThanOrEqual(int levelNumber) const override { return LevelNumber() >= levelNumber; }

private:
    int LevelNumber() const { return ActiveLevelIndex() + 1; }
    void OnModelLoaded(LevelDataModel& model);
    void OnLevelCreated(ILevel& level);
    void OnLoadDone(ILevel& level);
    void RecordFirstVisit();
    void OnRenovateLevel();
    // Reacts only to the new-level announcement, whose closing marks it as seen.
    void OnScreenClosed(std::string_view screenName);
    void UpdateLevel();

    ILevelFactory& _levelFactory;
    IServiceProvider& _serviceProvider;
    IStorage& _storage;
    IEvent& _event;
    IAnalytic& _analytic;
    ITutorialService& _tutorialService;
    IAudioLoop& _audioLoop;
    // Never null once the constructor has finished, since a missing table throws there.
    const LevelDataCollection* _levelDataCollection;
    // Null until the save has loaded; ActiveLevelIndex answers 0 meanwhile.
    LevelDataModel* _dataModel = nullptr;
    // Set by OnLevelCreated and cleared by OnLevelClosed; UpdateLevel passes frames on only while
    // it is set.
    Handle<ILevel> _currentLevel;
    /// A renovation is waiting for its new restaurant.
    bool _isLoadingStarted = false;
    // Raised when music is requested without a level, and settled at the end of the next load.
    bool _isMusicWaiting = false;
};

} // namespace Pellory
