#pragma once

#include <optional>

#include "engine/scene/routine.h"
#include "engine/scene/templates.h"

namespace zestivo {

class MainGameController;

/// Lets the level's customers in one at a time, and decides what happens when there are no more.
class CustomerSpawner {
public:
    explicit CustomerSpawner(MainGameController& game) : game_(game) {}

    void setUp();
    /// Lets the first customer in.
    void open();
    /// Once a frame. Nobody comes in while the restaurant is closed.
    void UpDateCustomers(bool isClosed);
    /// Offers more customers, brings those that were bought, or ends the level, whichever is due.
    void ShowOutOfCustomersPop();

    bool haveAllCome() const { return currentCustomerID_ >= totalCustomers_ - 1; }

private:
    void followTutorialRule();
    bool doesTutorialNeedCustomer() const;
    void holdPatienceWhileTutorialLasts();

    /// False when no seat is free.
    bool createCustomer();
    std::optional<int> drawFreeSeat() const;
    const Template& nextLook() const;
    void stockUp(int customers);

    Routine ReactiveCustomerCreation(bool followsOneOfFirstTwo);
    Routine CheckIfAllCustomersServed();

    MainGameController& game_;
    float delay_ = 0;
    int totalCustomers_ = 0;
    int currentCustomerID_ = -1;
    bool canCreateNewCustomer_ = false;
    bool allCustomersLeft_ = false;
    bool holdsPatience_ = false;
};

} // namespace zestivo
