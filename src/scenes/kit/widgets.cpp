/*
 * Builds the basic pieces of the interface as children of a given parent. They all start from
 * addGroup, which makes a bare named object, and the richer ones are put together from the
 * simpler: a bar is two sliced images, a counter a sliced image with an icon and a text. What is
 * returned is the part that a caller goes on to change, which is not always the outermost object.
 */
#include "scenes/kit/widgets.h"

#include "engine/widgets/scroll_view.h"

namespace zestivo {
namespace {

/// Wide enough to cover the picture from wherever its parent stands or slides.
constexpr float kBackdropReach = 3;

constexpr float kPillHeight = 36;
constexpr float kPillIconSide = 48;

constexpr float kScrollbarWidth = 13;
constexpr float kScrollbarGap = 12;

} // namespace

Object& addGroup(Object& parent, std::string name, Vec2 at) {
    return parent.addChild(std::move(name), {at, 0});
}

Object& addHidden(Object& parent, std::string name, Vec2 at) {
    Object& group = addGroup(parent, std::move(name), at);
    // Children added later stay out of sight too, until the group is activated.
    group.setActive(false);
    return group;
}

Image& addImage(Object& parent, std::string name, std::string_view sprite, Vec2 at, float scale) {
    Image& image = addGroup(parent, std::move(name), at).add<Image>(loadSprite(sprite));
    // Scales the size that the image already has; addIcon and addSliced replace that size
    // afterwards.
    image.size *= scale;
    return image;
}

Image& addIcon(Object& parent, std::string name, std::string_view sprite, Vec2 at, float side) {
    Image& icon = addImage(parent, std::move(name), sprite, at);
    icon.size = Vec2(side);
    // The square is thus a limit, and a picture that is not square keeps its shape.
    icon.keepsProportions = true;
    return icon;
}

Image& addSliced(Object& parent, std::string name, look::Slice slice, Vec2 at, Vec2 size) {
    Image& image = addImage(parent, std::move(name), slice.sprite, at);
    image.size = size;
    image.border = slice.border;
    return image;
}

Text& addText(Object& parent, std::string name, std::string text, Vec2 at, Vec2 box, const TextStyle& style) {
    Text& widget = addGroup(parent, std::move(name), at).add<Text>();
    widget.text = std::move(text);
    widget.size = box;
    widget.style = style;
    return widget;
}

Image& addBackdrop(Object& parent, std::string name, Color color) {
    Image& backdrop = addGroup(parent, std::move(name)).add<Image>();
    backdrop.size = kCanvasSize * kBackdropReach;
    backdrop.color = color;
    // Keeps presses from reaching what lies behind, even when the colour is fully transparent.
    backdrop.pointerRole = PointerRole::Takes;
    return backdrop;
}

Image& addBar(Object& parent, std::string name, Vec2 at, Vec2 size) {
    Object& track = addSliced(parent, std::move(name), look::kBarTrack, at, size).object();
    Image& fill = addSliced(track, "Fill", look::kBarFill, Vec2(0), size);
    // Starts empty. The caller gets the fill, so moving or hiding the whole bar means going to its
    // parent, the track.
    fill.setFill(0);
    return fill;
}

Text& addCounter(Object& parent, std::string name, std::string_view icon, Vec2 at, float width) {
    Object& pill = addSliced(parent, std::move(name), look::kPill, at, {width, kPillHeight}).object();
    // The icon hangs over the pill's left end: with a width of 120 it is centred at -54 and spans
    // -78 to -30. The text box then runs from -24 to 48.
    addIcon(pill, "Icon", icon, {-width / 2 + kPillIconSide / 8, 0}, kPillIconSide);
    return addText(pill, "Text", "0", {kPillIconSide / 4, 0}, {width - kPillIconSide, kPillHeight},
                   look::label(22));
}

ScrollView& addScrollList(Object& parent, std::string name, Vec2 at, Vec2 size, float contentLength) {
    // For a list 400 wide at x = 0 the bar is centred at 212, just outside the window.
    const Vec2 barAt = at + Vec2(size.x / 2 + kScrollbarGap, 0);
    // The track is made before the window because `name` is moved away there. It is the window's
    // sibling, so it does not scroll with the content.
    Object& track =
        addSliced(parent, name + "Scrollbar", look::kScrollTrack, barAt, {kScrollbarWidth, size.y}).object();

    Object& window = addGroup(parent, std::move(name), at);
    window.add<Widget>(size);
    ScrollView& view = window.add<ScrollView>();
    view.content = addGroup(window, "Content");
    // Given by the caller, not measured, so it has to match what is put into "Content".
    view.contentLength = contentLength;

    Scrollbar& bar = track.add<Scrollbar>();
    bar.view = view;
    bar.thumb = addSliced(track, "Thumb", look::kScrollThumb, Vec2(0), Vec2(kScrollbarWidth));
    return view;
}

} // namespace zestivo
