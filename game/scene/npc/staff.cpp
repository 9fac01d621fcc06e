/*
 * Chooses the next errand for each kind of employee. A dish comes first, then a new order for
 * those who deal with customers, and Idle is the last resort.
 */
#include "game/scene/npc/staff.h"

#include "game/services/abstraction/i_food_maker.h"
#include "game/services/abstraction/i_orderable.h"
#include "game/services/abstraction/i_restaurants_service.h"

namespace Pellory {

void Chef::MakeADecision() {
    if (const CookingJob job = Restaurant().GetOrder(); job.foodMaker) {
        Carry(job.foodMaker->FoodGiver(), nullptr, job.order);
    } else {
        Idle();
    }
}

void Waiter::MakeADecision() {
    if (const ServingJob job = Restaurant().GetFoodFromFoodTable(); job.receiver) {
        Carry(*job.giver, job.receiver, job.order);
    } else if (!TakeAnOrder()) {
        Idle();
    }
}

void Worker::MakeADecision() {
    if (const CookingJob job = Restaurant().GetOrder(); job.foodMaker) {
        Carry(job.foodMaker->FoodGiver(), &job.order->Customer(), job.order);
        // The worker brings the dish to the customer itself, so the order is taken off the list
        // here.
        Restaurant().RemoveOrder(job.order);
    } else if (!TakeAnOrder()) {
        Idle();
    }
}

} // namespace Pellory
