#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/system/assets.h"

namespace zestivo {

class TextWritter;

/// Brings a picture of somebody to life: it blinks, and talks while its lines are being typed.
class StoryActor final : public Component {
public:
    struct Faces {
        Sprite resting;
        Sprite talking;
        Sprite blinking;
    };
    /// The faces that take over once `cue` has been typed.
    struct ChangeOfMood {
        std::string cue;
        Faces faces;
    };

    Faces faces;
    std::optional<ChangeOfMood> changeOfMood;
    /// Empty for somebody who only listens.
    Handle<TextWritter> lines;
    Sound voice;
    float secondsBetweenBlinks = 3;

private:
    void onFrame() override;

    float seconds_ = 0;
};

} // namespace zestivo
