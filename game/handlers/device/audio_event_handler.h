#pragma once

#include "framework/core/injection/needs.h"
#include "framework/core/task/i_update_task.h"
#include "framework/presentation/audio/i_audio_event_handler.h"
#include "game/pellory.h"

namespace Pellory {

/// Puts the audio system's step on the game's list of per-frame actions.
class AudioEventHandler final : public IAudioEventHandler {
public:
    using Dependencies = Needs<IUpdateTask&>;

    explicit AudioEventHandler(IUpdateTask& updateTask) : _updateTask(updateTask) {}

    void RegisterUpdate(Action<> audioUpdate) override { _updateTask.RegisterUpdateTask(std::move(audioUpdate)); }

private:
    IUpdateTask& _updateTask;
};

} // namespace Pellory
