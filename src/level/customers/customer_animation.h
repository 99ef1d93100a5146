#pragma once

#include "engine/display/renderers.h"

namespace zestivo {

class CustomerController;

/// Keeps a customer's mood, from the patience that is left and from being served, and shows it on the face.
class CustomerAnimation final : public Component {
public:
    enum CURRENTANIM { COLLECTORDER, HAPPY, IDLE, SAD };

    struct Faces {
        Sprite delighted;
        Sprite happy;
        Sprite idle;
        Sprite blink;
        Sprite sad;
        Sprite angry;
    };

    Handle<PictureRenderer> figure;
    Faces faces;
    CURRENTANIM mCurrentAnim = HAPPY;

    void StartCollectOrderAnimation() { switchTo(COLLECTORDER); }

private:
    void onWake() override;
    void onFrame() override;
    void switchTo(CURRENTANIM mood);
    CURRENTANIM dueMood() const;
    Sprite face() const;

    Handle<CustomerController> customer_;
    float secondsInMood_ = 0;
};

/// Makes a figure swell and shrink between two scales.
class CharBreathing final : public Component {
public:
    /// The share by which the scale changes in a frame; its sign is the direction.
    float scaleRate = 0;
    float minScale = 1;
    float maxScale = 1;

private:
    void onFrame() override;
};

} // namespace zestivo
