#pragma once

#include "engine/scene/component.h"

namespace zestivo {

/// Skips the splash when the player comes back from a level: the world screen is up behind parting clouds.
class HandleStartScreen final : public Component {
public:
    Handle<Object> splashScreen;
    Handle<Object> worldScreen;
    Handle<Object> clouds;

private:
    void onWake() override;
    Routine partClouds();
};

} // namespace zestivo
