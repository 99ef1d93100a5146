/*
 * Lets a helping of dressing be dragged and settles, when it is let go, whether a dish takes it.
 * Enabling the piece starts the drag and lists the plates that carry its dressing's tag; each
 * frame then advances the drag, and the frame that reports the release does the placement. A row
 * per restaurant sets whether the piece follows the pointer by itself, how high it is held and
 * whether the meal must be cooked first.
 */
#include "extras/dressings/dressing_piece.h"

#include "engine/core/log.h"
#include "engine/display/renderers.h"
#include "engine/scene/search.h"
#include "extras/dressings/dressing.h"

namespace zestivo {

/// How one restaurant's dressing pieces differ from the others.
struct DressingPieceRules {
    int restaurant;
    bool followsPointer = false;
    bool needsCookedMeal = false;
    /// How far above the pointer followInputPosition() holds it.
    float lift = 0;
};

namespace {

constexpr DressingPieceRules kPieces[] = {
    {.restaurant = kNoRestaurant, .followsPointer = true},
    {.restaurant = 0, .lift = kDressingLift},
    {.restaurant = 1, .needsCookedMeal = true},
    {.restaurant = 2},
    {.restaurant = 3, .needsCookedMeal = true},
    {.restaurant = 4, .lift = kDressingLift},
    {.restaurant = 5, .lift = kDressingLift},
    {.restaurant = 6, .lift = kDressingLift},
};

constexpr float kReach = 1;

} // namespace

DressingPiece::DressingPiece(int restaurant) : rules_(rowOf(kPieces, restaurant)) {
    drag_.followsPointer = rules_.followsPointer;
}

void DressingPiece::onEnable() {
    drag_.pickUp(object());
    serving_ = findAllTagged<DishHolder>(dishDressing(dressingID).plateTag);
}

void DressingPiece::onFrame() {
    if (drag_.update(object(), false) == PointerDrag::Step::Released) {
        checkCorrectDressingPlacement();
    }
}

void DressingPiece::followInputPosition() {
    PointerDrag::followInputPosition(object(), rules_.lift);
}

void DressingPiece::checkCorrectDressingPlacement() {
    const Dressing& dressing = dishDressing(dressingID);
    const Handle<DishHolder> plate = nearestPlate();
    // Only the nearest plate is tried: if it cannot take the dressing, a farther one within reach
    // gets no chance.
    if (plate && dressing.suits(*plate) && (plate->isMealCooked || !rules_.needsCookedMeal)) {
        dressing.applyTo(*plate);
    }
    // Reached whether or not a dish was dressed, so the bottle's picture is on again before the
    // piece goes.
    if (const Handle<Renderer> bottle = object().parent()->get<Renderer>()) {
        bottle->setEnabled(true);
    }
    logInfo("dressingDragged: False");
    object().destroy();
}

Handle<DishHolder> DressingPiece::nearestPlate() const {
    Handle<DishHolder> nearest;
    float shortest = kReach;
    for (const Handle<DishHolder>& plate : serving_) {
        if (!plate || !plate->dish()) {
            continue;
        }
        // The shortest gap starts at kReach and so doubles as the limit. With gaps of 1.2, 0.8 and
        // 0.5 the first plate is refused, the second lowers the limit to 0.8 and the third wins;
        // on a tie the later plate is kept.
        if (const float gap = distanceInPicture(plate->object(), object()); gap <= shortest) {
            nearest = plate;
            shortest = gap;
        }
    }
    return nearest;
}

} // namespace zestivo
