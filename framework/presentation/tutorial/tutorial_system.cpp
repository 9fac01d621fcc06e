/*
 * Takes a tutorial session by name from start to release. A name that is neither running nor done
 * is loaded, initialized and announced; when the session signals its end, its successors go
 * through the same path. The two name sets carry the state between calls.
 */
#include "framework/presentation/tutorial/tutorial_system.h"

#include "engine/scene/engine.h"
#include "framework/presentation/tutorial/default_resource_loader.h"

namespace Orvane::inline TutorialDomain {

TutorialSystem::TutorialSystem(IServiceProvider& serviceProvider, ITutorialResourceLoader* resourceLoader,
                               const TutorialSessionTypes* sessionTypes, Engine& engine)
    : _serviceProvider(serviceProvider),
      _defaultLoader(resourceLoader ? nullptr : std::make_unique<DefaultResourceLoader>(engine.Assets(), sessionTypes)),
      _resourceLoader(resourceLoader ? *resourceLoader : *_defaultLoader) {}

void TutorialSystem::SetDoneTutorials(std::span<const std::string> doneItems) {
    // Replaces the whole set, so a name finished earlier but absent from doneItems can start
    // again.
    _doneTutorials = {doneItems.begin(), doneItems.end()};
    _doneTutorials.erase("");
}

ITutorialSession* TutorialSystem::StartTutorialJourney(std::string_view sessionName) {
    if (_tutorialTable.contains(sessionName) || _doneTutorials.contains(sessionName)) {
        return nullptr;
    }
    ITutorialSession* session = _resourceLoader.LoadResource(sessionName);
    if (session) {
        StartTutorial(*session);
    }
    return session;
}

void TutorialSystem::StartTutorial(ITutorialSession& tutorialSession) {
    tutorialSession.Initialization(_serviceProvider);
    tutorialSession.OnTutorialEnd().Add({this, &TutorialSystem::TutorialEnd});
    // Entered before the setup signal, so a handler that asks for this name again gets null.
    _tutorialTable.emplace(tutorialSession.TutorialKey());
    _onTutorialSetup(tutorialSession);
}

void TutorialSystem::TutorialEnd(ITutorialSession& tutorialSession) {
    const std::string key(tutorialSession.TutorialKey());
    // From here to the end the key is in at least one of the two sets, so neither the successor
    // list nor a handler can start this session again.
    _doneTutorials.insert(key);
    ITutorialSession* next = nullptr;
    for (const std::string& name : tutorialSession.GetNextSessions()) {
        next = StartTutorialJourney(name);
    }
    _tutorialTable.erase(key);
    _onTutorialDone(tutorialSession);
    if (next) {
        _onNextTutorialSelect(*next);
    }
    // Comes last, since the done handlers above still receive this session.
    _resourceLoader.ReleaseTutorialResource(tutorialSession);
}

} // namespace Orvane::inline TutorialDomain
