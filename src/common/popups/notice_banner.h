#pragma once

#include "engine/scene/component.h"

namespace zestivo {

class Text;

/// Shows the engine's notices one after another, each until it is tapped or has had time to be read.
/// The first copy lasts the whole run, so a scene change does not cut a notice short.
class NoticeBanner final : public Component {
public:
    Handle<Object> banner;
    Handle<Text> message;

    void dismiss() { banner->setActive(false); }

private:
    void onWake() override;
    void onFrame() override;

    static inline Published<NoticeBanner> instance;
    double shownUntil_ = 0;
};

} // namespace zestivo
