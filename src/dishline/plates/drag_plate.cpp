#include "dishline/plates/drag_plate.h"

#include "dishline/bins/trash_bin.h"
#include "dishline/food.h"
#include "dishline/lessons.h"
#include "engine/core/log.h"
#include "level/serving/customer_choice.h"

namespace zestivo {

/// How one restaurant's drag plates differ from the others.
struct DragPlateRules {
    enum class Binning {
        /// A dressed dish within reach of the bin, except during the tutorial.
        DressedDish,
        /// Any finished dish within reach of the bin.
        AnyDish,
        /// Any finished dish that the bin itself has noticed, and without a sound.
        NoticedDish,
    };

    int restaurant;
    Binning binning = Binning::DressedDish;
    /// Otherwise it only acts when something calls managePlayerTouch().
    bool watchesPointer = true;
    bool followsPointer = true;
    /// Goes by the orders, in place of who is within reach.
    bool servesMostPatient = false;
};

namespace {

using enum DragPlateRules::Binning;

constexpr DragPlateRules kDragPlates[] = {
    {.restaurant = kNoRestaurant, .binning = NoticedDish},
    {.restaurant = 0, .followsPointer = false},
    {.restaurant = 1,
     .binning = AnyDish,
     .watchesPointer = false,
     .followsPointer = false,
     .servesMostPatient = true},
    {.restaurant = 2},
    {.restaurant = 3, .binning = AnyDish},
    {.restaurant = 4},
    {.restaurant = 5},
    {.restaurant = 6},
};

} // namespace

DragPlate::DragPlate(int restaurant)
    : DishHolder(restaurant), rules_(rowOf(kDragPlates, restaurant)), drag_(rules_.followsPointer) {}

void DragPlate::onWake() {
    currentPosition_ = object().position();
}

void DragPlate::onFrame() {
    if (rules_.watchesPointer) {
        managePlayerTouch();
    }
}

void DragPlate::managePlayerTouch() {
    const PointerDrag::Step step = drag_.update(object(), static_cast<bool>(dish()));
    if (step == PointerDrag::Step::PickedUp) {
        bounce(*dish());
        onPickedUp();
    } else if (step == PointerDrag::Step::Released) {
        placeServingPlate();
    }
}

void DragPlate::placeServingPlate() {
    if (!dish()) {
        resetPosition();
    } else if (isAtBin()) {
        dropAtBin();
    } else {
        dropAwayFromBin();
    }
}

bool DragPlate::isAtBin() const {
    if (rules_.binning == NoticedDish) {
        return drag_.wasDroppedOnBin();
    }
    return isBesideBin() && (rules_.binning == AnyDish || !tutorialProtectsFood(restaurant()));
}

void DragPlate::dropAtBin() {
    logInfo("ingredientID: {}", dish()->name());
    const bool isTaken = rules_.binning == DressedDish ? holdsDressedDish() : finishedCourse() != nullptr;
    if (!isTaken) {
        resetPosition();
        shake(*dish());
        return;
    }
    if (rules_.binning != NoticedDish) {
        TrashBin::find()->swallow();
    }
    logInfo("Product thrown in bin.");
    leave();
}

void DragPlate::dropAwayFromBin() {
    if (!serve()) {
        resetPosition();
    }
}

bool DragPlate::serve() {
    const Handle<CustomerController> customer =
        rules_.servesMostPatient ? mostPatientCustomer(dishCode())
                                 : lastCustomerWith(&CustomerController::isCloseEnoughToDelivery);
    if (!customer) {
        logInfo("{}", presentCustomers().empty() ? "No customer" : "Not delivered to customer");
        return false;
    }
    if (handTo(*customer)) {
        leave();
    } else {
        resetPosition();
        shake(*dish());
    }
    return true;
}

void DragPlate::leave() {
    resetPosition();
    leaveWithDish();
}

void DragPlate::resetPosition() {
    object().setPosition(currentPosition_);
}

} // namespace zestivo
