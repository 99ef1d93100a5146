#pragma once

#include "engine/motion/animator.h"

namespace zestivo {

/// A key box that plays its animation on the first tap, and then goes together with its parent.
class MadelBoxControler final : public Component {
public:
    /// For the animation's last event.
    void DisablethisAfterFinish() { object().parent()->setActive(false); }

private:
    void onTap() override {
        if (++boxtapCount_ == 1) {
            object().get<Animator>()->play("CoinsGoingTobank");
        }
    }

    int boxtapCount_ = 0;
};

} // namespace zestivo
