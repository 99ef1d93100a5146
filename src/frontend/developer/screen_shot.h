#pragma once

#include "engine/scene/component.h"

namespace zestivo {

/// Saves a numbered screenshot in every frame that the C key is held. The first copy lasts the whole run.
class Screen_Shot final : public Component {
public:
    static inline Published<Screen_Shot> Instance;

private:
    void onWake() override;
    void onFrame() override;
};

} // namespace zestivo
