/*
 * Dresses a figure by its number: a person from the list gives skin, hair and face, and a uniform
 * gives the rest. Dress changes nothing in the wardrobe, so the same number and uniform lead to
 * the same look.
 */
#include "game/scene/npc/wardrobe.h"

#include "game/scene/npc/figure_layer.h"

namespace Pellory {

void Wardrobe::Configure(const JsonView& settings) {
    settings.Read("people", _people);
    if (_people.empty()) {
        settings.Fail("needs someone to dress");
    }
    _firstPerson = static_cast<std::size_t>(settings.Get<int>("firstPerson", 0));
    _uniform = settings.Get<Uniform>("uniform");
}

void Wardrobe::Dress(std::size_t number, const std::optional<Uniform>& houseUniform) const {
    // Wraps round: with 5 people and a first person of 3, number 4 gets person 2.
    const Person& person = _people[(_firstPerson + number) % _people.size()];
    Part<FigureLayer>("head")->SetTint(person.skin);
    Part<FigureLayer>("hands")->SetTint(person.skin);
    Wear("hair", person.hair);
    Wear("eyes", person.eyes);
    // Applied even with an empty look, which removes glasses worn before.
    Wear("glasses", person.glasses);

    const Uniform& uniform = houseUniform ? *houseUniform : _uniform;
    Wear("body", uniform.body);
    Wear("hat", uniform.hat);
}

void Wardrobe::Wear(std::string_view layer, const Garment& garment) const {
    FigureLayer& part = *Part<FigureLayer>(layer);
    part.SetLook(garment.look);
    part.SetTint(garment.tint);
}

} // namespace Pellory
