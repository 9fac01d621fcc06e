/*
 * Moves each order through its life: added as untaken, marked as taken when a station starts on
 * it, and erased when a finished dish is matched to it. Customers leave their queue when someone
 * takes their order. The lists hold plain pointers to customers and tables, so Clear must run
 * before those objects go away.
 */
#include "game/services/restaurant/order_book.h"

#include <algorithm>
#include <iterator>

#include "game/services/abstraction/i_food.h"
#include "game/services/abstraction/i_food_maker.h"
#include "game/services/abstraction/i_food_service.h"
#include "game/services/abstraction/i_food_table.h"
#include "game/services/abstraction/i_orderable.h"

namespace Pellory {

// The returned reference points into the vector and lasts only until the list next changes; copy
// the pointer to keep it.
const OrderPtr& OrderBook::AddOrder(EFoodType food, IOrderable& customer) {
    return _orders.emplace_back(std::make_shared<Order>(food, customer));
}

void OrderBook::Clear() {
    _orderables.clear();
    _orders.clear();
    _tables.clear();
}

std::vector<OrderPtr> OrderBook::UntakenOrders() const {
    std::vector<OrderPtr> untaken;
    std::ranges::copy_if(_orders, std::back_inserter(untaken), [](const OrderPtr& order) { return !order->IsTaked(); });
    return untaken;
}

IOrderable* OrderBook::TakeWaitingCustomer() {
    // Customers who are not waiting yet are passed over and keep their place.
    const auto found = std::ranges::find_if(_orderables, &IOrderable::IsWaitingForOrder);
    if (found == _orderables.end()) {
        return nullptr;
    }
    IOrderable* customer = *found;
    _orderables.erase(found);
    return customer;
}

CookingJob OrderBook::TakeCookingJob(const IFoodService& foodService) {
    for (const OrderPtr& order : _orders) {
        IFoodMaker* maker = order->IsTaked() ? nullptr : foodService.GetFreeFoodMaker(order->FoodType());
        if (maker) {
            // Station and order are claimed together, so the next call can give neither to a
            // second cook.
            maker->SetAsUsed();
            order->SetAsTaked();
            return {maker, order};
        }
    }
    return {};
}

ServingJob OrderBook::TakeServingJob() {
    for (IFoodTable* table : _tables) {
        for (const IFood* dish : table->Foods()) {
            const EFoodType food = dish->FoodType();
            const auto found = std::ranges::find_if(
                _orders, [food](const OrderPtr& order) { return order->IsTaked() && order->FoodType() == food; });
            if (found != _orders.end()) {
                // This copy keeps the order alive once the book has let go of it.
                const OrderPtr order = *found;
                _orders.erase(found);
                // Picking up may change the list being walked, so the loops are left at once.
                table->PickUpFood(food);
                return {table, &order->Customer(), order};
            }
        }
    }
    return {};
}

IFoodTable* OrderBook::ChooseTable() {
    // Tables with equal points go to the one added first.
    const auto quietest = std::ranges::min_element(_tables, {}, &IFoodTable::ChoosePoint);
    if (quietest == _tables.end()) {
        return nullptr;
    }
    (*quietest)->SelectForDestination();
    return *quietest;
}

} // namespace Pellory
