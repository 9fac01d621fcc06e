#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/pellory.h"

namespace Pellory {

/// One layer of a figure, with its tint if it takes one.
struct Garment {
    void Fields(Archive& archive) { archive("look", look)("tint", tint); }

    std::string look;
    Color tint;
};

/// What an employee wears to work.
struct Uniform {
    void Fields(Archive& archive) { archive.Required("body", body)("hat", hat); }

    Garment body;
    Garment hat;
};

/// Tells the employees of one kind apart. Nothing is left to chance, so a post has the same face at every visit.
class Wardrobe final : public Behaviour {
public:
    /// `number` counts the colleagues hired before. A restaurant's own uniform replaces the employee's usual one.
    void Dress(std::size_t number, const std::optional<Uniform>& houseUniform) const;

private:
    struct Person {
        void Fields(Archive& archive) {
            archive.Required("skin", skin).Required("hair", hair).Required("eyes", eyes)("glasses", glasses);
        }

        Color skin;
        Garment hair;
        Garment eyes;
        Garment glasses;
    };

    void Configure(const JsonView& settings) override;
    void Wear(std::string_view layer, const Garment& garment) const;

    std::vector<Person> _people;
    /// Each kind of employee starts at its own place in the list, so that a kitchen shows no twins.
    std::size_t _firstPerson = 0;
    Uniform _uniform;
};

} // namespace Pellory
