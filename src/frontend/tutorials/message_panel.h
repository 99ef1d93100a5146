#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/system/assets.h"

namespace zestivo {

class Image;
class Text;

/// The chef and her speech box. She is cut off at the waist, so she always stands on the foot of the picture.
class MessagePanel final : public Component {
public:
    enum class Place { Left, Centre, Right };

    struct Message {
        std::string_view text;
        Place place = Place::Left;
        bool showsContinue = false;
        bool cheers = false;
    };

    Handle<Image> chef;
    Sprite talking;
    Sprite cheering;
    /// Holds the box with its tail, the text and the continue button.
    Handle<Object> speech;
    Handle<Object> box;
    Handle<Text> text;
    Handle<Object> continueButton;

    /// The corner that leaves this screen point in sight.
    static Place placeClearOf(Vec2 screenPoint);

    /// The box springs up anew for every message, and the chef only when she comes or changes her place.
    void show(const Message& message);
    void hide() { object().setActive(false); }

private:
    void standAt(Place place);

    Place place_ = Place::Left;
};

} // namespace zestivo
