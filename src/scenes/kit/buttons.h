#pragma once

#include <functional>
#include <string>

#include "engine/widgets/button.h"
#include "scenes/kit/widgets.h"

// Every button clicks audibly as it is pressed. Clear `pressSound` on one whose action plays its own click.

namespace zestivo {

using Action = std::function<void()>;

/// A button with a word on it, an icon, or both; they are its children "Text" and "Icon".
struct ButtonFace {
    std::string text{};
    const char* icon = nullptr;
    look::Slice slice = look::kGreenButton;
    Vec2 size{200, 68};
};

Button& addButton(Object& parent, std::string name, const ButtonFace& face, Vec2 at, Action onClick);

/// A round button with a glyph, its child "Icon".
Button& addRoundButton(Object& parent, std::string name, std::string_view icon, Vec2 at, Action onClick,
                       std::string_view disc = "ui/round-gold");

/// Makes a button of a widget that is already there.
Button& makeButton(Widget& widget, Action onClick);

TickBox& addTickBox(Object& parent, std::string name, Vec2 at, bool isOn);

} // namespace zestivo
