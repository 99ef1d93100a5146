#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

// Where everything stands in a kitchen. Points are centres, in pixels of the picture from the top left as in
// the art sheets, and offsets have y downwards too. The tutorials point at the first slot of each kind.

namespace zestivo {

/// Something that stands alone and is tapped.
struct Place {
    Vec2 at;
    Vec2 tap;
};

/// Slots of one kind, in the order in which they are bought.
struct Slots {
    std::vector<Vec2> at;
    Vec2 tap;
    /// From a slot to what lies on it, and to its timer ring.
    Vec2 food{0};
    Vec2 ring{0};
    /// The sprite that stands in for a slot that is not bought yet.
    const char* lock = nullptr;
};

/// The stations of the main dish, or of the entree.
struct Course {
    std::optional<Place> baseBox;
    std::optional<Place> itemBox;
    Slots plates;
    /// Pans, fryers or ovens.
    Slots pans;
};

struct DrinkStation {
    Vec2 dispenser;
    Slots cups;
    /// How many of the sprites "cup-0", "cup-1" and so on the sheet has.
    int frames;
    /// The full cup, where the frame that would show it is also one of those that repeat while it fills.
    const char* ready = nullptr;
    /// Where the machine fills a pot of its own, and the cups wait beside it.
    std::optional<Vec2> pot;
};

struct SideStation {
    Place cooker;
    Vec2 ring;
    Slots spots;
    float itemScale = 0.8f;
    /// The bottle that finishes the side order, where it needs one.
    std::optional<Place> topping;
};

/// One restaurant's kitchen: with its art sheet, all that the shared builder needs.
struct KitchenLayout {
    int restaurant;
    const char* sheet;
    Course main;
    Course entree;
    /// By dressing number, from 1.
    std::vector<Place> dressings;
    DrinkStation drinks;
    std::optional<SideStation> side;
    Place bin;
};

/// Throws for a restaurant that has no kitchen.
const KitchenLayout& kitchenLayoutOf(int restaurant);

} // namespace zestivo
