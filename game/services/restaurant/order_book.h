#pragma once

#include <vector>

#include "game/services/abstraction/i_restaurants_service.h"

namespace Pellory {

class IFoodService;

/// The customers waiting to order, the open orders and the tables of one level; matches them into jobs.
class OrderBook {
public:
    void AddOrderable(IOrderable& customer) { _orderables.push_back(&customer); }
    void AddTable(IFoodTable& table) { _tables.push_back(&table); }
    const OrderPtr& AddOrder(EFoodType food, IOrderable& customer);
    void RemoveOrder(OrderPtr order) { std::erase(_orders, order); }
    void Clear();

    std::vector<OrderPtr> UntakenOrders() const;
    IOrderable* TakeWaitingCustomer();
    /// The oldest order for which a station is free. The order stays in the book, marked as taken.
    CookingJob TakeCookingJob(const IFoodService& foodService);
    /// The first dish on a table, with the oldest taken order of that food, which leaves the book.
    ServingJob TakeServingJob();
    IFoodTable* ChooseTable();

private:
    std::vector<IOrderable*> _orderables;
    std::vector<OrderPtr> _orders;
    std::vector<IFoodTable*> _tables;
};

} // namespace Pellory
