#pragma once

#include <optional>

#include "engine/core/clock.h"

namespace zestivo {

/// Stops game time while an outside service's screen covers the game, and gives back the time scale it found.
class BorrowedTime {
public:
    void hold() {
        if (!found_) {
            found_ = timeScale();
            setTimeScale(0);
        }
    }

    /// If something else has set time going meanwhile, that stands.
    void release() {
        if (found_ && timeScale() == 0) {
            setTimeScale(*found_);
        }
        found_.reset();
    }

private:
    std::optional<float> found_;
};

} // namespace zestivo
