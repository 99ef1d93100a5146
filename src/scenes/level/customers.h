#pragma once

namespace zestivo {

class MainGameController;

/// Gives the controller its four seats and the templates of the ten customers.
void addCustomers(MainGameController& controller);

} // namespace zestivo
