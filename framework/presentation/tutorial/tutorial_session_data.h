/*
 * Gives sessions made from assets their common part: two signals, the asset's name and the names
 * of the sessions that follow. A derived class calls OnTriggerd and OnDone when its own conditions
 * are met, and these raise the signals with the session itself.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/json.h"
#include "framework/presentation/tutorial/i_tutorial_session.h"

namespace Orvane::inline TutorialDomain {

/// Base of the sessions that are read from an asset. An override of Fields calls this one first.
class TutorialSessionData : public ITutorialSession, public Trackable {
public:
    Signal<ITutorialSession&>& OnTutorialEnd() final { return _onTutorialEnd; }
    Signal<ITutorialSession&>& OnTutorialTrigger() { return _onTutorialTrigger; }
    std::span<const std::string> GetNextSessions() const final { return _nextSessionName; }

    const std::string& AssetName() const { return _assetName; }
    void SetAssetName(std::string_view assetName) { _assetName = assetName; }

    // An override that left out this call would leave _nextSessionName unread, and the chain would
    // end with this session.
    virtual void Fields(Archive& archive) { archive("_nextSessionName", _nextSessionName); }

protected:
    virtual void OnDone() { _onTutorialEnd(*this); }
    virtual void OnTriggerd() { _onTutorialTrigger(*this); }

private:
    Signal<ITutorialSession&> _onTutorialEnd;
    Signal<ITutorialSession&> _onTutorialTrigger;
    std::string _assetName;
    std::vector<std::string> _nextSessionName;
};

} // namespace Orvane::inline TutorialDomain
