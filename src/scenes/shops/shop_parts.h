#pragma once

#include "scenes/kit/popup_frame.h"

// What the store, the kitchen upgrades and the popups around them are all made of.

namespace zestivo {

/// The player's coins and gems, on the top edge of a wide popup's panel either side of its ribbon.
void addBalances(Object& panel);

/// A gently swelling picture, the child "Picture", before turning rays. They turn in a pause too.
Image& addShowpiece(Object& parent, std::string name, std::string_view sprite, Vec2 at, float side);

/// A padlock over the words "Level N", for a global level.
Object& addLevelLock(Object& parent, std::string name, Vec2 at, int level);

/// Readies a card for celebratePurchase(), which makes its child "Picture" jump in a burst of sparkles.
void addSparkles(Object& card, Vec2 at);
void celebratePurchase(Object& card);

} // namespace zestivo
