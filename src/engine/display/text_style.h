#pragma once

#include "engine/core/math.h"

namespace zestivo {

/// Heavy and Bold are the two weights of the everyday face; Script is for titles.
enum class Font { Heavy, Bold, Script };
enum class Align { Left, Centre, Right };

/// How a text is set in its box. It is centred in height, and shrinks until it fits.
struct TextStyle {
    Font font = Font::Heavy;
    /// The height of an em, in the units of the box.
    float size = 24;
    Color color{};
    /// How far the outline stands out from the letters; 0 for none.
    float outline = 0;
    Color outlineColor = Color::hex(0x4a2a1d);
    Align align = Align::Centre;
    /// Breaks lines between words; a "\n" always breaks.
    bool wraps = false;

    bool operator==(const TextStyle&) const = default;
};

} // namespace zestivo
