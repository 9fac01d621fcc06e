#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/pellory.h"

namespace Pellory {

class FigureLayer;
class ILevelService;

ORVANE_ENUM(Gender, None, Male, Female);
ORVANE_ENUM(PartType, HeadAccessories, Glasses, Other);

/// One thing a customer may wear.
struct CharacterPart {
    void Fields(Archive& archive) {
        archive.Required("look", look)("enabled", enabled)("genderExclusive", genderExclusive)("isTall", isTall);
    }

    std::string look;
    bool enabled = true;
    Gender genderExclusive = Gender::None;
    /// Leaves no room for a hat.
    bool isTall = false;
};

/// The choices for one layer of the figure. Of glasses, the first are the sunglasses.
struct CharacterPartsGroup {
    void Fields(Archive& archive) {
        archive.Required("layer", layerName).Required("parts", parts);
        archive("type", type)("multiActivate", multiActivate)("chance", chance)("tints", tints);
    }

    std::string layerName;
    FigureLayer* layer = nullptr;
    PartType type = PartType::Other;
    std::vector<CharacterPart> parts;
    /// Every part gets its own draw, and the last lucky one is worn.
    bool multiActivate = false;
    float chance = 1.0f;
    std::vector<Color> tints;
};

/// Dresses a customer anew for every visit.
class CustomerRandomizerTcp final : public Behaviour {
public:
    void Initialize(ILevelService& levelService) { _levelService = &levelService; }
    void Randomize();
    void Clean();

    bool EyesActivated() const { return _eyes->IsActiveSelf(); }
    void SetEyesActivated(bool areActive) const { _eyes->SetActive(areActive); }

private:
    void Configure(const JsonView& settings) override;
    const CharacterPart* Choose(const CharacterPartsGroup& group, Gender gender) const;
    float NewRandom01() const;
    bool NewChance5050() const { return NewRandom01() > 0.5f; }

    ILevelService* _levelService = nullptr;
    std::vector<CharacterPartsGroup> _allParts;
    std::vector<Color> _bodyTints;
    std::vector<Color> _headTints;
    FigureLayer* _body = nullptr;
    FigureLayer* _head = nullptr;
    FigureLayer* _hands = nullptr;
    SceneObject* _eyes = nullptr;
};

} // namespace Pellory
