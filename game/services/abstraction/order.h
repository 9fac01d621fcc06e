#pragma once

#include <memory>

#include "game/data/common/e_food_type.h"

namespace Pellory {

class IOrderable;

/// One dish asked for by one customer. Two orders of the same dish are still two orders, so it cannot be copied.
class Order {
public:
    Order(EFoodType foodType, IOrderable& customer) : _foodType(foodType), _customer(customer) {}
    Order(const Order&) = delete;
    Order& operator=(const Order&) = delete;

    EFoodType FoodType() const { return _foodType; }
    IOrderable& Customer() const { return _customer; }
    /// A cook has started on it.
    bool IsTaked() const { return _isTaked; }
    void SetAsTaked() { _isTaked = true; }

private:
    EFoodType _foodType;
    IOrderable& _customer;
    bool _isTaked = false;
};

/// The order book, the customer and the employee each let go of an order at a different moment.
using OrderPtr = std::shared_ptr<Order>;

} // namespace Pellory
