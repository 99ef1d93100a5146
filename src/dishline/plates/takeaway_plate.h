#pragma once

#include "dishline/plates/dish_holder.h"

namespace zestivo {

/// Restaurant 3's tap plate, which leaves together with its dish, at once: to the customer who is closest to
/// giving up or, from beside the bin, into the bin. The pizza kitchen serves from trays instead.
class PlateTapHandler_3 final : public DishHolder {
public:
    PlateTapHandler_3();

    void placeServingPlate();

private:
    void onTap() override { placeServingPlate(); }
};

} // namespace zestivo
