/*
 * Tracks which tutorial sessions run and which are done, and signals when one is set up, ends or
 * is followed by another. A name moves from the running set to the done set, and its presence in
 * either bars a new start. The session's own end signal drives the private half, so callers need
 * not start successors themselves.
 */
#pragma once

#include <memory>
#include <set>
#include <string>

#include "framework/presentation/tutorial/i_tutorial.h"
#include "framework/presentation/tutorial/i_tutorial_resource_loader.h"
#include "framework/presentation/tutorial/tutorial_session_types.h"

namespace Orvane {
class Engine;
} // namespace Orvane

namespace Orvane::inline TutorialDomain {

/// Starts sessions by name, each at most once, and starts their successors when they end.
class TutorialSystem final : public ITutorial, public Trackable {
public:
    using Dependencies = Needs<IServiceProvider&, ITutorialResourceLoader*, TutorialSessionTypes*, Engine&>;
    TutorialSystem(IServiceProvider& serviceProvider, ITutorialResourceLoader* resourceLoader,
                   const TutorialSessionTypes* sessionTypes, Engine& engine);

    Signal<ITutorialSession&>& OnTutorialSetup() override { return _onTutorialSetup; }
    Signal<ITutorialSession&>& OnTutorialDone() override { return _onTutorialDone; }
    Signal<ITutorialSession&>& OnNextTutorialSelect() override { return _onNextTutorialSelect; }
    void SetDoneTutorials(std::span<const std::string> doneItems) override;
    ITutorialSession* StartTutorialJourney(std::string_view sessionName) override;

private:
    void StartTutorial(ITutorialSession& tutorialSession);
    void TutorialEnd(ITutorialSession& tutorialSession);

    IServiceProvider& _serviceProvider;
    // Null when the caller passes a loader. Must stay declared before _resourceLoader, which may
    // be bound to it, because members are built in this order.
    std::unique_ptr<ITutorialResourceLoader> _defaultLoader;
    ITutorialResourceLoader& _resourceLoader;
    // The transparent std::less<> lets a std::string_view be looked up without building a string.
    std::set<std::string, std::less<>> _tutorialTable;
    std::set<std::string, std::less<>> _doneTutorials;
    Signal<ITutorialSession&> _onTutorialSetup;
    Signal<ITutorialSession&> _onTutorialDone;
    Signal<ITutorialSession&> _onNextTutorialSelect;
};

} // namespace Orvane::inline TutorialDomain
