#pragma once

#include "engine/display/text_style.h"

// The colours, lettering and stretchable pictures of the interface. Sizes are in canvas units.

namespace zestivo::look {

inline constexpr Color kInk = Color::hex(0x4a2a1d);
inline constexpr Color kGold = Color::hex(0xffe569);
inline constexpr Color kGreen = Color::hex(0x62c53b);
inline constexpr Color kRed = Color::hex(0xee5b4b);
/// What lies over the screen behind a popup or around a spotlight.
inline constexpr Color kShade = Color::hex(0x2a1610, 0.62f);

/// White with an outline: numbers, buttons, anything over a picture.
constexpr TextStyle label(float size = 24, Color color = {}) {
    return {.font = Font::Heavy, .size = size, .color = color, .outline = size / 9};
}

/// Dark and wrapped: sentences on a panel.
constexpr TextStyle body(float size = 23, Align align = Align::Centre) {
    return {.font = Font::Bold, .size = size, .color = kInk, .align = align, .wraps = true};
}

/// White script with an outline: headings.
constexpr TextStyle title(float size = 35) {
    return {.font = Font::Script, .size = size, .outline = size / 13};
}

/// A sprite whose middle stretches and whose border, in pixels of its sheet, does not.
struct Slice {
    const char* sprite;
    float border;
};

inline constexpr Slice kPanel{"ui/panel", 64};
inline constexpr Slice kCard{"ui/card", 24};
inline constexpr Slice kSelectedCard{"ui/card-selected", 24};
inline constexpr Slice kSpeech{"ui/speech", 28};
inline constexpr Slice kPill{"ui/pill", 21};
inline constexpr Slice kBarTrack{"ui/bar-track", 13};
inline constexpr Slice kBarFill{"ui/bar-fill", 13};
inline constexpr Slice kScrollTrack{"ui/scroll-track", 7};
inline constexpr Slice kScrollThumb{"ui/scroll-thumb", 7};

inline constexpr Slice kGreenButton{"ui/button-green", 36};
inline constexpr Slice kGoldButton{"ui/button-gold", 36};
inline constexpr Slice kRedButton{"ui/button-red", 36};
inline constexpr Slice kBlueButton{"ui/button-blue", 36};
inline constexpr Slice kGreyButton{"ui/button-grey", 36};

inline constexpr Slice kBlueTile{"ui/tile-blue", 30};
inline constexpr Slice kGreenTile{"ui/tile-green", 30};
inline constexpr Slice kGreyTile{"ui/tile-grey", 30};
inline constexpr Slice kGoldTile{"ui/tile-gold", 30};

} // namespace zestivo::look
