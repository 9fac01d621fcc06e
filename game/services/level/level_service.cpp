/*
 * Creates, runs and closes the active restaurant, and keeps the saved record of which one it is. A
 * load passes from the level factory to OnLevelCreated, which initializes and sets up the level,
 * and ends in OnLoadDone, where waiting music and loading analytics are settled. Renovation,
 * closing and screen events arrive over the event bus. The saved model must have loaded before a
 * level is created, because OnLevelCreated reads its flags.
 */
#include "game/services/level/level_service.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/common/event_extension.h"
#include "game/data/common/string_extension.h"
#include "game/data/config/level_data_collection.h"
#include "game/data/config/retaurant_configuration.h"
#include "game/data/keys/analytic_keys.h"
#include "game/data/keys/screen_names.h"
#include "game/data/models/level_data_model.h"
#include "game/services/abstraction/i_level.h"
#include "game/services/abstraction/i_level_factory.h"
#include "game/services/abstraction/i_tutorial_service.h"

namespace Pellory {
namespace {

constexpr float MUSIC_VOLUME = 0.5f;

} // namespace

LevelService::LevelService(ILevelFactory& levelFactory, IServiceProvider& serviceProvider, IStorage& storage,
                           IEvent& eventSystem, IUpdateTask& updateTask, IContentDatabase& contentDatabase,
                           IAnalytic& analytic, ITutorialService& tutorialService, IAudioLoop& audioLoop)
    : _levelFactory(levelFactory),
      _serviceProvider(serviceProvider),
      _storage(storage),
      _event(eventSystem),
      _analytic(analytic),
      _tutorialService(tutorialService),
      _audioLoop(audioLoop),
      _levelDataCollection(contentDatabase.GetContent<LevelDataCollection>(LevelDataCollection::COLLECTION_NAME)) {
    // The check comes before any callback is registered, so a failed construction leaves none
    // pointing at this object.
    if (!_levelDataCollection) {
        throw DataError(fmt::format("The table \"{}\" is missing or wrong", LevelDataCollection::COLLECTION_NAME));
    }
    updateTask.RegisterUpdateTask({this, &LevelService::UpdateLevel});
    _storage.LoadingModelAsync<LevelDataModel>(LevelDataModel::FILE_NAME, false, {this, &LevelService::OnModelLoaded});
    ListenToEvent<EEventType::OnLevelClose>(_event, {this, &LevelService::OnLevelClosed});
    ListenToEvent<EEventType::OnRenovateLevel>(_event, {this, &LevelService::OnRenovateLevel});
    ListenToEvent<EEventType::OnScreenClosed>(_event, {this, &LevelService::OnScreenClosed});
}

// The pointer is set before the comparison because ActiveLevelIndex reads it and would otherwise
// answer 0. A bad id is only reported; the save keeps it until another restaurant is unlocked.
void LevelService::OnModelLoaded(LevelDataModel& model) {
    _dataModel = &model;
    if (model.ActiveLevelId() != ActiveLevelIndex()) {
        Log::Warning("The saved restaurant {} does not exist; using {}", model.ActiveLevelId(), ActiveLevelIndex());
    }
}

int LevelService::ActiveLevelIndex() const {
    // The save may come from a version with more restaurants.
    return _dataModel ? std::clamp(_dataModel->ActiveLevelId(), 0, LevelCount() - 1) : 0;
}

bool LevelService::IsRateUsSeen() const {
    return _dataModel->IsRateUsSeen();
}

void LevelService::SetIsRateUsSeen(bool isSeen) {
    _dataModel->SetIsRateUsSeen(isSeen);
}

const LevelBaseData* LevelService::NextLevelBaseData() const {
    // The number is one above the index, so with 10 restaurants index 8 gives number 9 and a next
    // entry, while index 9 gives number 10 and null.
    return LevelNumber() < LevelCount() ? &GetLevelBaseData(ActiveLevelIndex() + 1) : nullptr;
}

const LevelBaseData& LevelService::GetLevelBaseData(int restaurantIndex) const {
    // at() checks the range, and a negative index turns into a huge size_t, so it fails that check
    // too.
    return _levelDataCollection->LevelBaseData().at(static_cast<std::size_t>(restaurantIndex));
}

int LevelService::LevelCount() const {
    return static_cast<int>(_levelDataCollection->LevelBaseData().size());
}

const RetaurantConfiguration* LevelService::CurrentLevelConfigurationData() const {
    return _currentLevel ? &_currentLevel->Configuration() : nullptr;
}

// Unlike LoadActiveLevel, this neither calls back nor records a first visit, and it ignores the
// second argument.
void LevelService::LoadLevel(std::string_view levelName, bool) {
    _levelFactory.CreateLevel(levelName, {this, &LevelService::OnLevelCreated});
}

// The callback fires as soon as the level has been created, before it is initialized or set up.
// Code that needs a finished load should listen for OnLoadLevelDone instead.
void LevelService::LoadActiveLevel(Action<> onDone) {
    const auto enter = [this, onDone](ILevel& level) {
        onDone();
        OnLevelCreated(level);
        RecordFirstVisit();
    };
    _levelFactory.CreateLevel(CurrentLevelBaseData().SceneName(), {this, enter});
}

// The order matters. The current level is stored first, so listeners of the events below can
// already ask for its configuration, and the level is initialized before that configuration is
// announced.
void LevelService::OnLevelCreated(ILevel& level) {
    _currentLevel = &level;
    BroadcastEvent<EEventType::OnStartLoadingLevel>(_event, &level);
    level.Initialization(_serviceProvider);
    BroadcastEvent<EEventType::OnGetLevelConfiguration>(_event, level.Configuration(), ActiveLevelIndex());
    // Two flags are kept because they end at different times. The new-level flag falls at the end
    // of this method, so the tutorial starts once; the pending flag stays until the announcement
    // screen closes. After a quit in between, the next load has false and true: no tutorial, but
    // the announcement again.
    const bool isNewLevel = _dataModel->IsNewLevel();
    if (isNewLevel) {
        _tutorialService.StartTutorialJourney(level.Configuration().FirstTutorialName());
        _dataModel->SetIsNewLevelScreenPending(true);
    }
    // A game quit while the new restaurant was announced announces it again.
    level.Setup({this, &LevelService::OnLoadDone}, isNewLevel || _dataModel->IsNewLevelScreenPending());
    _dataModel->SetIsNewLevel(false);
}

void LevelService::OnScreenClosed(std::string_view screenName) {
    if (screenName == ScreenNames::NEW_LEVEL_UNLOCKED) {
        _dataModel->SetIsNewLevelScreenPending(false);
    }
}

void LevelService::OnLoadDone(ILevel&) {
    BroadcastEvent<EEventType::OnLoadLevelDone>(_event);
    // PlayLevelMusic lowers the flag itself, now that a level exists.
    if (_isMusicWaiting) {
        PlayLevelMusic();
    }
    // Reading and resetting in one step reports the end of loading once per renovation, and not
    // for loads that no renovation began.
    if (std::exchange(_isLoadingStarted, false)) {
        AnalyticExtension::CustomEvent(_analytic, AnalyticKeys::LVL_LOADING_END, "lvl", ActiveLevelIndex());
    }
}

// A stored value for each restaurant index, such as the key's ending _3 for the fourth, keeps
// later visits from being reported as a start.
void LevelService::RecordFirstVisit() {
    const std::string visitedKey = fmt::format("{}_{}", AnalyticKeys::LEVEL_START, ActiveLevelIndex());
    if (_storage.GetValue(visitedKey, 0) != 0) {
        return;
    }
    AnalyticExtension::CustomEvent(_analytic, AnalyticKeys::CreateKey(AnalyticKeys::LEVEL_START, ActiveLevelIndex()));
    AnalyticExtension::StartLevelEvent(_analytic, StringExtension::ToCachNumberString(LevelNumber()), LevelNumber());
    _storage.SetValue(visitedKey, 1);
}

// Can be called directly as well as by the event; a second call finds no level and does nothing.
void LevelService::OnLevelClosed() {
    if (!_currentLevel) {
        return;
    }
    // The name is copied first because the factory needs it after the level has been closed and
    // the handle cleared.
    const std::string name = _currentLevel->BaseName();
    _currentLevel->Close();
    _currentLevel = nullptr;
    _levelFactory.DestroyLevel(name);
}

void LevelService::OnRenovateLevel() {
    _dataModel->ClearData();
    AnalyticExtension::CompleteLevelEvent(_analytic, StringExtension::ToCachNumberString(LevelNumber()), LevelNumber());
    AnalyticExtension::CustomEvent(_analytic, AnalyticKeys::LVL_LOADING_START, "lvl", LevelNumber());
    _isLoadingStarted = true;
}

// At the last restaurant nothing changes. Otherwise only the save moves on; the new restaurant
// appears with the next LoadActiveLevel.
void LevelService::UnlockNextLevel() {
    if (NextLevelBaseData()) {
        _dataModel->SetActiveLevelId(ActiveLevelIndex() + 1);
        // An announcement still open belongs to the restaurant left behind.
        _dataModel->SetIsNewLevelScreenPending(false);
    }
}

void LevelService::PlayLevelMusic() {
    // A festival that ends during play asks for the music between two levels.
    _isMusicWaiting = !_currentLevel;
    // Without a level there is no configuration, so nothing plays now and OnLoadDone calls this
    // method again.
    if (const RetaurantConfiguration* configuration = CurrentLevelConfigurationData()) {
        _audioLoop.PlayLoop(configuration->MusicName(), MUSIC_VOLUME, EAudioLoopLayer::LoopGroup1);
    }
}

void LevelService::UpdateLevel() {
    if (_currentLevel) {
        _currentLevel->LevelUpdate();
    }
}

} // namespace Pellory
