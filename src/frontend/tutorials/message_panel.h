#pragma once

#include <optional>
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
        /// What the step points at. The box rises past the buttons of the popup that holds it, as long as
        /// they can be pressed, so as to hide none of them.
        Handle<Object> anchor{};
        /// The screen area under the marker, which the box never rises into.
        std::optional<Rect> lit{};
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
    /// Again in every frame, as the buttons of a popup may still be springing up.
    void onLateFrame() override;

    void standAt(Place place);
    /// The box with its continue button, at the size that its entrance grows to.
    Rect speechArea() const;
    void riseClearOfButtons();

    Place place_ = Place::Left;
    Handle<Object> anchor_;
    std::optional<Rect> lit_;
    /// The height of the box beside the chef, taken when it is first shown.
    std::optional<float> restingY_;
};

} // namespace zestivo
