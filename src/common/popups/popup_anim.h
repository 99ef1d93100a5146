#pragma once

#include "engine/scene/component.h"

namespace zestivo {

class Image;

/// A developer's aid for trying out a popup's backdrop: it lights the scene, and fades an image to black on
/// the A key.
class PopupAnim final : public Component {
public:
    Handle<Image> mImage;

private:
    void onFirstFrame() override;
    void onFrame() override;
    Routine fade(float seconds);
};

} // namespace zestivo
