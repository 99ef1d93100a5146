/*
 * Builds buttons by first adding a picture, then laying an icon or word on it, and last passing it
 * to makeButton, which attaches the action and the sounds. The tick box takes a shorter path: it
 * has a mark and a press sound, and its caller gets it back already set on or off.
 */
#include "scenes/kit/buttons.h"

#include <algorithm>

namespace zestivo {
namespace {

constexpr const char* kPressSound = "sounds/button";
constexpr const char* kRefusalSound = "sounds/refuse";

/// What is on a button stands a little above its middle, clear of the dark lip.
constexpr float kLift = 4;
constexpr float kMargin = 16;
// As shares of the button's height.
constexpr float kIconShare = 0.64f;
constexpr float kTextShare = 0.42f;
constexpr float kLargestText = 30;

constexpr float kGlyphSide = 44;
constexpr float kGlyphLift = 2.5f;

} // namespace

Button& addButton(Object& parent, std::string name, const ButtonFace& face, Vec2 at, Action onClick) {
    Image& image = addSliced(parent, std::move(name), face.slice, at, face.size);
    // Without an icon the side is 0, which gives the word the whole width between the margins and
    // centres it.
    const float iconSide = face.icon ? face.size.y * kIconShare : 0;
    if (face.icon) {
        // Alone, the icon is centred. Beside a word its left edge keeps the margin: on a 200 by 68
        // face the side is 43.52 and x is -62.24, so the icon starts at -84, 16 in from the edge.
        const float x = face.text.empty() ? 0 : (iconSide - face.size.x) / 2 + kMargin;
        addIcon(image.object(), "Icon", face.icon, {x, kLift}, iconSide);
    }
    if (!face.text.empty()) {
        // On that same face the box is 124.48 wide and centred at 21.76, so it runs from the
        // icon's right edge to 16 short of the button's. The lettering is 28.56 high; the cap of
        // 30 applies to buttons taller than about 71.
        const Vec2 box{face.size.x - iconSide - 2 * kMargin, face.size.y - kMargin};
        const TextStyle style = look::label(std::min(face.size.y * kTextShare, kLargestText));
        addText(image.object(), "Text", face.text, {iconSide / 2, kLift}, box, style);
    }
    return makeButton(image, std::move(onClick));
}

Button& addRoundButton(Object& parent, std::string name, std::string_view icon, Vec2 at, Action onClick,
                       std::string_view disc) {
    Image& image = addImage(parent, std::move(name), disc, at);
    addIcon(image.object(), "Icon", icon, {0, kGlyphLift}, kGlyphSide);
    return makeButton(image, std::move(onClick));
}

Button& makeButton(Widget& widget, Action onClick) {
    Button& button = widget.object().add<Button>();
    button.onClick = std::move(onClick);
    button.pressSound = loadSound(kPressSound);
    button.refusalSound = loadSound(kRefusalSound);
    return button;
}

TickBox& addTickBox(Object& parent, std::string name, Vec2 at, bool isOn) {
    Object& object = addImage(parent, std::move(name), "ui/tickbox", at).object();
    TickBox& box = object.add<TickBox>();
    box.mark = addImage(object, "Mark", "ui/tickbox-mark").object();
    box.pressSound = loadSound(kPressSound);
    box.setOn(isOn);
    return box;
}

} // namespace zestivo
