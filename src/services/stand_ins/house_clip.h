#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/system/assets.h"

namespace zestivo {

class AudioSource;
class Image;
class Text;

/// The game's own advert, which stands in for both ad services' videos. It runs in real time.
class HouseClip final : public Component {
public:
    static constexpr const char* kTemplate = "HouseClip";
    static constexpr float kSeconds = 5;

    using OnEnd = std::function<void(bool watched)>;

    Handle<AudioSource> jingle;
    Handle<Image> progress;
    Handle<Text> countdown;

    /// There is a clip to show, and it is not already on the screen.
    static bool canPlay();
    /// Calls `onEnd` exactly once, even if the clip is cut short by a change of scene.
    static void play(OnEnd onEnd);

    void skip();

private:
    void onWake() override;
    void onDestroy() override;
    Routine run();
    void end(bool watched);

    static inline Published<HouseClip> playing_;

    OnEnd onEnd_;
};

} // namespace zestivo
