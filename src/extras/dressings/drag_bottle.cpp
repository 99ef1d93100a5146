#include "extras/dressings/drag_bottle.h"

#include "engine/display/renderers.h"
#include "extras/dressings/dressing.h"
#include "extras/dressings/dressing_piece.h"

namespace zestivo {

/// How one restaurant's drag bottles differ from the others.
struct DragBottleRules {
    int restaurant;
    /// The others make a piece only when they are told to, in place of the one before, and leave it to the
    /// piece's template whether it is in the player's hand.
    bool watchesPointer = false;
    bool makesPieces = true;
    /// Otherwise only the entree's bottle vanishes while its piece is out.
    bool alwaysVanishes = false;
};

namespace {

constexpr DragBottleRules kDragBottles[] = {
    {.restaurant = kNoRestaurant, .watchesPointer = true},
    {.restaurant = 1, .alwaysVanishes = true},
    {.restaurant = 2},
    {.restaurant = 3},
    {.restaurant = 5, .makesPieces = false},
};

} // namespace

DragBottle::DragBottle(int restaurant) : rules_(rowOf(kDragBottles, restaurant)) {}

void DragBottle::onFrame() {
    if (rules_.watchesPointer) {
        managePlayerTouch();
    }
}

void DragBottle::managePlayerTouch() {
    if (PointerDrag::reaches(object())) {
        placeDressing();
    }
}

void DragBottle::placeDressing() {
    if (!rules_.makesPieces) {
        return;
    }
    if (rules_.alwaysVanishes || factoryID == kEntreeDressingNumber) {
        object().get<Renderer>()->setEnabled(false);
    }
    if (const Handle<Object> earlier = object().child(0); earlier && !rules_.watchesPointer) {
        earlier->destroy();
    }
    ingredientsArray.at(factoryID - 1).create(object(), [&](Object& made) {
        made.setName(std::to_string(factoryID));
        DressingPiece& piece = *made.get<DressingPiece>();
        piece.dressingID = factoryID;
        if (rules_.watchesPointer) {
            piece.setEnabled(true);
        }
    });
}

} // namespace zestivo
