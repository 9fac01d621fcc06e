#pragma once

#include <string_view>

#include "framework/core/storage/i_storage.h"
#include "game/data/common/e_festival_state.h"
#include "game/data/common/event_extension.h"
#include "game/services/abstraction/i_gameplay_service.h"

namespace Pellory {

/// The normal and the festival copy of one save model. The festival's is emptied as a festival begins and ends.
/// Both are there by the time services are initialised.
template <class Model>
class PerModeModels final : public Trackable {
public:
    /// The file names must be constants.
    PerModeModels(IStorage& storage, IEvent& event, const IGameplayService& gameplayService,
                  std::string_view normalFileName, std::string_view festivalFileName)
        : _gameplayService(gameplayService) {
        Load(storage, normalFileName, _normal);
        Load(storage, festivalFileName, _festival);
        ListenToEvent<EEventType::OnFestivalStateChanged>(event, {this, &PerModeModels::OnFestivalStateChanged});
    }
    PerModeModels(const PerModeModels&) = delete;

    Model& Normal() const { return *_normal; }
    Model& Current() const {
        return _gameplayService.CurrentGameplayType() == EGamplayType::Festival ? *_festival : *_normal;
    }

private:
    void Load(IStorage& storage, std::string_view fileName, Model*& slot) {
        const auto keep = [&slot, fileName](Model& model) {
            slot = &model;
            model.SetFileName(fileName);
        };
        storage.LoadingModelAsync<Model>(fileName, Model::IS_ENCYPT, {this, keep});
    }

    void OnFestivalStateChanged(EFestivalState state) {
        if (state == EFestivalState::Active || state == EFestivalState::Finished) {
            _festival->ClearData();
        }
    }

    const IGameplayService& _gameplayService;
    Model* _normal = nullptr;
    Model* _festival = nullptr;
};

} // namespace Pellory
