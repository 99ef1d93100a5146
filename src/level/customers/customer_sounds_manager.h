#pragma once

#include "engine/system/audio.h"
#include "level/customers/customer_controller.h"

namespace zestivo {

/// A customer's voice, on a child that has an audio source. It sighs once as the patience runs low.
class CustomerSoundsManager final : public Component {
public:
    Sound recieveOrder;
    Sound impatient;
    Sound leaveAngry;

    void PlayOrderRecieveSound() { say(recieveOrder); }
    void PlayLeaveSound() { say(leaveAngry); }

private:
    void onWake() override { customer_ = object().getInParents<CustomerController>(); }

    /// A sigh that does not start, for want of a clip or of a free voice, is tried again in the next frame.
    void onFrame() override {
        if (!hasSighed_ && customer_->isImpatient()) {
            say(impatient);
            hasSighed_ = object().get<AudioSource>()->isPlaying();
        }
    }

    void say(Sound words) {
        AudioSource& source = *object().get<AudioSource>();
        source.clip = words;
        source.play();
    }

    Handle<CustomerController> customer_;
    bool hasSighed_ = false;
};

} // namespace zestivo
