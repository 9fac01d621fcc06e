/*
 * Connects the tutorial framework's events to a stored model of current and finished tutorials. A
 * journey's key enters the current list when it starts or is selected as next, and moves to the
 * done list when its session ends. Initialization feeds both lists back to the framework, and
 * needs the model to have been delivered by storage first.
 */
#include "game/services/tutorial/tutorial_service.h"

#include "engine/base/log.h"
#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/keys/remote_config_key.h"
#include "game/data/models/tutorial_data_model.h"
#include "game/services/abstraction/i_remote_service.h"
#include "game/services/tutorial/tutorial_canvas.h"

namespace Pellory {

TutorialService::TutorialService(ITutorial& tutorial, IStorage& storage, IAnalytic& analytic,
                                 IRemoteService& remoteService, TutorialCanvas& tutorialCanvas)
    : _analytic(analytic), _tutorial(tutorial), _remoteService(remoteService), _tutorialCanvas(tutorialCanvas) {
    // Subscribed before any session is started from here, so that no session's end or successor is
    // missed by the model.
    tutorial.OnTutorialDone().Add({this, &TutorialService::OnTutorialDone});
    tutorial.OnNextTutorialSelect().Add({this, &TutorialService::OnNextTutorialSelect});
    // The model arrives through this callback, and until then _dataModel is null, which most
    // methods here do not check.
    storage.LoadingModelAsync<TutorialDataModel>(TutorialDataModel::FILE_NAME, TutorialDataModel::IS_ENCRYPT,
                                                 {this, [this](TutorialDataModel& model) { _dataModel = &model; }});
}

void TutorialService::Initialization() {
    // The finished tutorials are handed over before any session starts, so the framework already
    // knows them when the unfinished ones resume.
    _tutorial.SetDoneTutorials(FetchAllDoneTutorials());
    // Copied, because starting one session can end another and so change the list.
    const auto running = _dataModel->CurrnetTutorialsKey();
    for (const std::string& key : std::vector(running.begin(), running.end())) {
        StartSession(key);
    }
}

bool TutorialService::IsTutorialRunning() const {
    // Stays true while the hand is hidden for the idle income screen, because the canvas keeps its
    // pointer then.
    return _tutorialCanvas.IsInTutorial();
}

void TutorialService::StartTutorialJourney(std::string_view firstTutorialName) {
    if (!firstTutorialName.empty()) {
        // Recorded before the session starts, so that a session ending at once finds its key in
        // the current list to remove. An empty name starts nothing.
        _dataModel->AddCurrentTutorial(firstTutorialName);
        StartSession(firstTutorialName);
    }
}

bool TutorialService::IsDarkPanelEnabled() const {
    return _remoteService.GetBoolValue(RemoteConfigKey::IsTutorialDarkPanelEnabled);
}

std::span<const std::string> TutorialService::FetchAllDoneTutorials() const {
    return _dataModel->DoneTutorialsKey();
}

void TutorialService::StartSession(std::string_view key) {
    Log::Info("start tutorial Journey : {}", key);
    _tutorial.StartTutorialJourney(key);
}

void TutorialService::OnNextTutorialSelect(ITutorialSession& session) {
    // Only records the key; the framework that raised the event carries the journey on.
    _dataModel->AddCurrentTutorial(session.TutorialKey());
}

void TutorialService::OnTutorialDone(ITutorialSession& session) {
    const std::string_view key = session.TutorialKey();
    // The counter is read before this tutorial joins the done list, so a counter at 3 gives
    // "tutorial_3_finish" whatever the additions below do to it.
    AnalyticExtension::CustomEvent(_analytic, fmt::format("tutorial_{}_finish", _dataModel->DoneCounter()),
                                   "tutorial_key", key);
    _dataModel->RemoveCurrentTutorial(key);
    _dataModel->AddDoneTutorial(key);
}

} // namespace Pellory
