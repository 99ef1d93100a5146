#pragma once

#include <vector>

#include "engine/system/assets.h"
#include "level/requests/treat.h"

namespace zestivo {

/// A station with a collider that hands out one kind of side request, at most one a second.
class SideRequestsController final : public Component {
public:
    /// Each carries a SideRequestMover.
    std::vector<Template> sideRequestsArray;
    /// Which of them this station hands out, from 1.
    int sideReqID = 1;
    Sound itemPick;

private:
    void onFrame() override;

    RoutineHandle resting_;
};

/// A side request on its way to a customer.
class SideRequestMover final : public Treat {
public:
    int sideReqID = 0;

private:
    void onDropped() override;
};

} // namespace zestivo
