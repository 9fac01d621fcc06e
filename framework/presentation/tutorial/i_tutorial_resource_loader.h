#pragma once

#include <string_view>

#include "framework/presentation/tutorial/i_tutorial_session.h"

namespace Orvane::inline TutorialDomain {

/// Makes and owns the tutorial sessions.
class ITutorialResourceLoader {
public:
    virtual ~ITutorialResourceLoader() = default;

    virtual ITutorialSession* LoadResource(std::string_view assetName) = 0;
    /// Called from inside the session's own end, so the session must survive it.
    virtual void ReleaseTutorialResource(ITutorialSession& item) = 0;
};

} // namespace Orvane::inline TutorialDomain
