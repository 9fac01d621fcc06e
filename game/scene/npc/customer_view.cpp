/*
 * Fills the order bubble by turning a flat list of orders into one slot per kind of food, with its
 * picture and number. The slots are collected from the scene in Configure, and the background
 * height follows from how many of them are in use.
 */
#include "game/scene/npc/customer_view.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/world_text.h"
#include "game/data/common/string_extension.h"
#include "game/services/abstraction/i_food_service.h"

namespace Pellory {
namespace {

constexpr float ONE_ORDER_SIZE = 1.8f;
constexpr float TWO_ORDER_SIZE = 3.0f;
constexpr float TREE_ORDER_SIZE = 4.2f;
constexpr std::string_view SCALE_SHAKE_ANIMATION_NAME = "ScaleShake";

} // namespace

void CustomerView::Configure(const JsonView&) {
    _orderBackground = Part<SpriteRenderer>("background");
    _animation = Part<Animation>();
    for (SceneObject* slot : PartsIn("slots")) {
        const std::string path = "slots/" + slot->Name();
        _slots.push_back({slot, Part<SpriteRenderer>(path + "/dish"), Part<WorldText>(path + "/count")});
    }
}

void CustomerView::SetItemsInUI(std::span<const OrderPtr> orders, bool isNew) {
    SetActive(true);
    _animation->Play(isNew ? _animation->DefaultClip() : SCALE_SHAKE_ANIMATION_NAME);

    std::size_t used = 0;
    // Ends when the slots run out, so further kinds of food are not shown.
    for (auto order = orders.begin(); order != orders.end() && used < _slots.size(); ++order) {
        const EFoodType food = (*order)->FoodType();
        // True just for the first order of its kind. For soup, cake, soup the first entry fills a
        // slot with 2, the second one with 1, and the third is passed over because the search
        // finds the first.
        if (std::ranges::find(orders, food, &Order::FoodType) == order) {
            const auto count = static_cast<int>(std::ranges::count(orders, food, &Order::FoodType));
            _slots[used].dish->SetSprite(_foodService->GetFoodSprite(food));
            _slots[used++].countLabel->SetText(StringExtension::ToCachNumberString(count));
        }
    }
    // Also hides slots that an earlier, longer list had filled.
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        _slots[i].root->SetActive(i < used);
    }
    const float height = used == 1 ? ONE_ORDER_SIZE : used == 2 ? TWO_ORDER_SIZE : TREE_ORDER_SIZE;
    _orderBackground->SetSize({_orderBackground->Size().x, height});
}

} // namespace Pellory
