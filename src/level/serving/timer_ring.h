#pragma once

#include "engine/widgets/widget.h"

namespace zestivo {

/// A dial that fills while something cooks or lasts. It keeps its count even without an image or an outline.
class TimerRing {
public:
    TimerRing() = default;
    TimerRing(Handle<Image> ringImage, Handle<Object> ringOutline) : image(ringImage), outline(ringOutline) {}

    Handle<Image> image;
    /// Shown only while the ring is filling.
    Handle<Object> outline;

    /// Empties the ring, with its image shown and its outline hidden.
    void reset();
    /// Adds this frame's share of a run that lasts `seconds`. The frame that fills the ring hides it and
    /// returns true; after that nothing happens until reset().
    bool advance(float seconds);
    void hide();

    float fill() const { return fill_; }
    bool isFull() const { return fill_ >= 1; }

private:
    void setFill(float fill);
    void show(bool imageShown, bool outlineShown);

    float fill_ = 0;
};

} // namespace zestivo
