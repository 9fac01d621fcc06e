#pragma once

#include "framework/core/event/i_event.h"
#include "framework/presentation/tutorial/tutorial_session_data.h"
#include "game/data/common/e_event_type.h"

namespace Pellory {

/// The least that a session can be: it shows nothing and never ends, which makes it a stop for a chain under test.
class FirstTestTutorial final : public TutorialSessionData {
public:
    std::string_view TutorialKey() const override { return AssetName(); }
    void Initialization(IServiceProvider& serviceProvider) override { serviceProvider.SetProperties(_event); }

    void Fields(Archive& archive) override {
        TutorialSessionData::Fields(archive);
        archive("_eventType", _eventType);
    }

private:
    EEventType _eventType{};
    IEvent* _event = nullptr;
};

} // namespace Pellory
