#pragma once

#include "engine/widgets/widget.h"

namespace zestivo {

/// Draws the image on its object in eight frames whenever it is shown, as if with chalk.
class ChalkFiller final : public Component {
    static constexpr float kFillPerFrame = 0.125f;

    void onEnable() override {
        image_ = object().get<Image>();
        image_->setFill(0);
    }
    void onFrame() override { image_->setFill(image_->fill() + kFillPerFrame); }

    Handle<Image> image_;
};

} // namespace zestivo
