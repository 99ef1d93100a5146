#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/system/assets.h"

namespace zestivo {

class Image;

/// The row of the selected level's targets on the level popup, filled whenever it is shown.
class SetTargetImage final : public Component {
public:
    /// The first child of a slot holds the amount, in a text on its own first child.
    std::array<Handle<Image>, 3> slots;
    /// The slots in use stand this far apart, centred on the row.
    float spacing = 0;

    Sprite coinsImg;
    Sprite nlcImg;
    Sprite likesImg;
    Sprite trashImg;
    Sprite burnImg;
    Sprite timeImg;
    Sprite dishesImg;

private:
    void onEnable() override;
};

} // namespace zestivo
