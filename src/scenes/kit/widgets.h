#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/canvas.h"
#include "engine/widgets/widget.h"
#include "scenes/kit/look.h"

// Each of these adds a named child to `parent`, with its centre `at` that local point in canvas units (y is
// up).

namespace zestivo {

class ScrollView;

Object& addGroup(Object& parent, std::string name, Vec2 at = Vec2(0));
/// A group that starts inactive.
Object& addHidden(Object& parent, std::string name, Vec2 at = Vec2(0));

/// As large as the sprite is in its sheet, times `scale`.
Image& addImage(Object& parent, std::string name, std::string_view sprite, Vec2 at = Vec2(0),
                float scale = 1);
/// Fitted into a square.
Image& addIcon(Object& parent, std::string name, std::string_view sprite, Vec2 at, float side);
Image& addSliced(Object& parent, std::string name, look::Slice slice, Vec2 at, Vec2 size);
Text& addText(Object& parent, std::string name, std::string text, Vec2 at, Vec2 box,
              const TextStyle& style = look::label());

/// Covers the whole picture and swallows every press.
Image& addBackdrop(Object& parent, std::string name, Color color = look::kShade);

/// An empty progress bar; returns its child "Fill".
Image& addBar(Object& parent, std::string name, Vec2 at, Vec2 size);
/// A pill with the child "Icon" on its left end; returns its child "Text".
Text& addCounter(Object& parent, std::string name, std::string_view icon, Vec2 at, float width = 124);

/// An upright list with a scrollbar to its right. Rows go under its `content`, downwards from y = 0.
ScrollView& addScrollList(Object& parent, std::string name, Vec2 at, Vec2 size, float contentLength);

} // namespace zestivo
