/*
 * Loads a restaurant by name, puts it in the scene and hands it to the caller. CreateLevel stores
 * the callback and starts the Create coroutine, which downloads and instantiates the template and
 * then schedules HandOver or, on an error, GiveUp. _currentLevel and _onDone are shared by all
 * requests, so the newest one wins.
 */
#include "game/scene/startup/level_factory.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "game/data/common/event_extension.h"
#include "game/data/config/level_data_collection.h"
#include "game/scene/startup/stop_game.h"
#include "game/services/abstraction/i_addressable_content_database.h"
#include "game/services/abstraction/i_level.h"
#include "game/services/abstraction/i_level_service.h"

namespace Pellory {

LevelFactory::LevelFactory(Engine& engine, ITaskRunner& taskRunner, IAddressableContentDatabase& contentDatabase)
    : _engine(engine),
      _taskRunner(taskRunner),
      _addressableContentDatabase(contentDatabase),
      _levelPlace(&engine.CreateObject("LevelPlace")) {}

void LevelFactory::CreateLevel(std::string_view level, Action<ILevel&> onDone) {
    _onDone = std::move(onDone);
    // Copied to a string that the coroutine keeps, because the caller's view may be gone when the
    // download ends.
    Create(std::string(level));
}

void LevelFactory::DestroyLevel(std::string_view, Action<> onDone) {
    // _currentLevel is emptied before the object is destroyed, and with no level present only
    // onDone runs.
    if (const Handle<SceneObject> level = std::exchange(_currentLevel, nullptr)) {
        level->Destroy();
    }
    onDone();
}

// Both outcomes wait for the next frame, by which the caller has set the game mode and put up its loading screen.
Task<> LevelFactory::Create(std::string name) {
    try {
        const Task<bool> download = _addressableContentDatabase.DownloadContentAsync(name);
        const bool isAvailable = co_await download;
        if (!isAvailable) {
            // Caught below, so a missing asset takes the same path as a template that fails to
            // instantiate.
            throw DataError("its asset is missing");
        }
        // One that was overtaken before it was handed over would otherwise stay in the scene for good.
        DestroyLevel({}, {});
        _currentLevel = &_engine.Instantiate(name, _levelPlace.Get());
        // Remembers which object this request made. If a second request finishes before the next
        // frame, it destroys this one and replaces _currentLevel, and HandOver then sees the
        // difference.
        _taskRunner.DoNextFrame({this, [this, name, object = _currentLevel] { HandOver(name, object); }});
    } catch (const std::exception& error) {
        // The reason is copied, as the exception no longer exists in the next frame.
        _taskRunner.DoNextFrame({this, [this, name, reason = std::string(error.what())] { GiveUp(name, reason); }});
    }
}

void LevelFactory::HandOver(const std::string& name, const Handle<SceneObject>& object) {
    // Returns quietly, since the level was destroyed or replaced while it waited.
    if (!object || object != _currentLevel) {
        return;
    }
    try {
        auto* level = object->GetBehaviour<ILevel>();
        if (!level) {
            throw DataError("its template is not a restaurant");
        }
        // Empties _onDone before the call, so it runs once and a CreateLevel made from inside it
        // can store a new callback.
        std::exchange(_onDone, {})(*level);
    } catch (const std::exception& error) {
        GiveUp(name, error.what());
    }
}

// If the current restaurant itself cannot be loaded, the game stops with the message. For another
// name the error is logged and OnBackToMainLevel is sent, so play can go on there.
void LevelFactory::GiveUp(const std::string& name, std::string_view reason) {
    const std::string message = fmt::format("The restaurant \"{}\" cannot be loaded: {}", name, reason);
    if (name == _levelService->CurrentLevelBaseData().SceneName()) {
        StopGame(_engine, message);
        return;
    }
    Log::Error("{}", message);
    BroadcastEvent<EEventType::OnBackToMainLevel>(*_event);
}

} // namespace Pellory
