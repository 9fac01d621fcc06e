/*
 * Declares the service that stands between the tutorial framework, the stored progress and the
 * canvas with the hand. Progress changes mostly through the two private event handlers, while the
 * public queries read the canvas, the remote configuration or the model.
 */
#pragma once

#include "engine/base/trackable.h"
#include "framework/core/injection/needs.h"
#include "framework/core/storage/i_storage.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "framework/presentation/tutorial/i_tutorial.h"
#include "game/pellory.h"
#include "game/services/abstraction/i_tutorial_service.h"

namespace Pellory {

class IRemoteService;
class TutorialCanvas;
class TutorialDataModel;

/// Saves the tutorial's progress, and takes up at the next start whatever was left unfinished.
class TutorialService final : public ITutorialService, public Trackable {
public:
    using Dependencies = Needs<ITutorial&, IStorage&, IAnalytic&, IRemoteService&, TutorialCanvas&>;

    TutorialService(ITutorial& tutorial, IStorage& storage, IAnalytic& analytic, IRemoteService& remoteService,
                    TutorialCanvas& tutorialCanvas);
    // Call once the model has loaded; it reads both of its lists and starts a session for each
    // current key.
    void Initialization();

    bool IsTutorialRunning() const override;
    void StartTutorialJourney(std::string_view firstTutorialName) override;
    bool IsDarkPanelEnabled() const override;

    // A view into the model's own list, not a copy, so do not hold it across a change to the done
    // tutorials.
    std::span<const std::string> FetchAllDoneTutorials() const;

private:
    void StartSession(std::string_view key);
    void OnNextTutorialSelect(ITutorialSession& session);
    void OnTutorialDone(ITutorialSession& session);

    IAnalytic& _analytic;
    ITutorial& _tutorial;
    IRemoteService& _remoteService;
    // Borrowed from storage, and null until the load started in the constructor delivers it.
    TutorialDataModel* _dataModel = nullptr;
    TutorialCanvas& _tutorialCanvas;
};

} // namespace Pellory
