#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/pellory.h"

namespace Pellory {

class ChestCardBaseData;

/// A card that the player has just been given.
struct GrantedCard {
    const ChestCardBaseData* card = nullptr;
    /// Not shown when 0.
    int count = 0;
    bool isNew = false;
    /// Shown in place of the "new" mark.
    std::string title;
};

/// The face of a granted card. Its template is "ChestCart".
class ChestCart final : public Behaviour {
public:
    bool Activation() const { return Object().IsActiveSelf(); }
    void SetActivation(bool isActive) { SetActive(isActive); }
    void SetData(const GrantedCard& granted);

private:
    void Configure(const JsonView& settings) override;

    Image* _cartBg = nullptr;
    Image* _cartImage = nullptr;
    SceneObject* _newText = nullptr;
    Label* _cartCountLabel = nullptr;
    Label* _titleLabel = nullptr;
    SceneObject* _cartCountObject = nullptr;
};

} // namespace Pellory
