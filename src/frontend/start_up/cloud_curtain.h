#pragma once

#include "engine/motion/animator.h"

/// The clouds that hide every change between the splash and the world screen.
namespace zestivo::cloudCurtain {

// The states of the curtain's animator. The opening ends by hiding the curtain.
inline constexpr const char* kClosing = "CloudApear";
inline constexpr const char* kOpening = "CloudDisappear";

/// From the beginning of the closing to the beginning of the opening.
inline constexpr float kClosedAfterSeconds = 1.5f;
inline constexpr float kOpeningSeconds = 0.6f;

inline Animator& play(Object& curtain, const char* state) {
    Animator& animator = *curtain.get<Animator>();
    animator.play(state);
    curtain.setActive(true);
    return animator;
}

} // namespace zestivo::cloudCurtain
