#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/presentation/localize/i_localize.h"
#include "game/ui/widgets/localiza_text_data.h"

namespace Pellory {

/// Keeps labels in the player's language. `"Term": "Settings"` fills the label on its own object, and
/// `"Term": {"title": "Settings"}` the parts of those names.
class LocalizationUpdateTextHandler final : public Behaviour {
public:
    void UpdateTextsLanguage();

private:
    void Configure(const JsonView& settings) override;
    void Awake() override { Subscribe(); }
    /// Pooled objects are made before the services can be reached, so they try again here.
    void OnEnable() override { Subscribe(); }
    void OnDestroy() override;
    void Subscribe();

    std::vector<LocalizaTextData> _localizationTextTable;
    Handle<ILocalize> _localize;
};

} // namespace Pellory
