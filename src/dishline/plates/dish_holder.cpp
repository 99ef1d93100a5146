/*
 * Builds, swaps and sends off the dish on a plate or tray. The dish is the holder's first child
 * and its name carries the order code, while deliveryItemsContent lists the ingredients
 * separately, so a new look leaves the contents alone. Both flights go through fly, which marks
 * the holder as delivered and ends in clearDish, which frees it again.
 */
#include "dishline/plates/dish_holder.h"

#include "data/shared_preferences.h"
#include "dishline/bins/trash_bin.h"
#include "dishline/food.h"
#include "dishline/menu_course.h"
#include "engine/core/log.h"
#include "engine/display/renderers.h"
#include "engine/motion/tween.h"
#include "level/customers/customer_controller.h"
#include "level/customers/orders.h"
#include "level/main_game_controller.h"
#include "level/serving/pointer_drag.h"

namespace zestivo {
namespace {

/// From a customer towards the order bubble.
constexpr Vec2 kHandOverOffset{1, 0};
/// A dish shrinks on its way, to the size that it has in a bubble or that fits into the bin.
constexpr float kServedScale = 0.7f;
constexpr float kBinnedScale = 0.4f;

constexpr float kBinReach = 1;
constexpr const char* kDressingMark = "D";

} // namespace

std::string_view DishHolder::dishCode() const {
    return dish() ? orderCodeOf(dish()->name()) : std::string_view();
}

bool DishHolder::dishHas(std::string_view part) const {
    return dish() && nameHas(*dish(), part);
}

const MenuCourse* DishHolder::finishedCourse() const {
    // The name "MD1" contains "M" and so gives the main course; its "D" also makes
    // holdsDressedDish true.
    for (const MenuCourse* course : {&kMainCourse, &kEntreeCourse}) {
        if (dishHas(course->code)) {
            return course;
        }
    }
    return nullptr;
}

bool DishHolder::holdsDressedDish() const {
    return finishedCourse() && dishHas(kDressingMark);
}

bool DishHolder::isBesideBin() const {
    const Handle<TrashBin> bin = TrashBin::find();
    return bin && distanceInPicture(bin->object(), object()) <= kBinReach;
}

Object& DishHolder::replaceDish(const Template& next) {
    if (dish()) {
        // The old dish must be gone before the new one is created, since dish() takes the first
        // child and would otherwise still find the old one.
        dish()->destroyNow();
    }
    Object& created = *next.create(object());
    bounce(created);
    onDishChanged();
    return created;
}

Object& DishHolder::replaceDish(std::string_view name) {
    const int menu = restaurant_ == kNoRestaurant ? SharedPreferences::SelectedRestaurant.get() : restaurant_;
    return replaceDish(loadTemplate(foodPath(menu, name)));
}

void DishHolder::changeDishLook(std::string_view name) {
    // Copied, because replaceDish destroys the object that the name belongs to. The caller must
    // make sure that there is a dish.
    const std::string dishName = dish()->name();
    replaceDish(name).setName(dishName);
}

Object& DishHolder::addIngredient(int ingredientId, std::string_view dishName) {
    deliveryItemsContent.push_back(ingredientId);
    return replaceDish(dishName);
}

bool DishHolder::handTo(CustomerController& customer) {
    logInfo("Delivered to customer");
    const bool accepted = customer.receiveOrder(deliveryItemsContent);
    customer.wasMainOrderCorrect = false;
    customer.wasMainOrderInCorrect = false;
    return accepted;
}

Routine DishHolder::flyToCustomer(Vec3 customerAt, Flight flight) {
    co_await fly(Vec2(customerAt) + kHandOverOffset, kServedScale, flight);
}

Routine DishHolder::flyToBin(Flight flight, BinSound sound) {
    const Handle<TrashBin> bin = TrashBin::find();
    if (bin && sound == BinSound::AtSettingOff) {
        bin->playDeleteSfx();
    }
    // Without a bin the dish shrinks at the holder's own position and is cleared away all the
    // same.
    co_await fly(bin ? bin->object().position() : object().position(), kBinnedScale, flight);
    if (bin && sound == BinSound::AtLanding) {
        bin->swallow();
    } else if (bin) {
        bin->wobble();
    }
    logInfo("Product thrown in bin.");
}

Routine DishHolder::fly(Vec2 target, float endScale, Flight flight) {
    delivered = true;
    const Handle<Object> flying = dish();
    // Tweens still running would compete with the move and the shrinking below, so they stop
    // before startScale is read.
    stopTweens(*flying);
    // At depth 0 it passes over every other station.
    flying->setPosition(Vec3(Vec2(flying->position()), 0));
    moveTo(*flying, Vec3(target, 0), flight.seconds);

    const Vec3 startScale = flying->localScale;
    // The shrinking is paced by seconds but the loop ends at goneAfter. With 0.5 and 0.3, the dish
    // would vanish after three fifths of its flight time, freeing the holder early.
    for (float elapsed = 0; elapsed < flight.goneAfter; elapsed += frameSeconds()) {
        flying->localScale = startScale * smoothStep(1, endScale, elapsed / flight.seconds);
        co_await nextFrame();
    }
    clearDish();
}

void DishHolder::clearDish() {
    if (dish()) {
        dish()->destroyNow();
    }
    deliveryItemsContent.clear();
    delivered = false;
    // Comes last, so that an override finds the holder already empty and no longer delivered.
    onDishChanged();
}

void DishHolder::leaveWithDish() {
    // The course is read from the dish's name, so this has to happen before clearDish. An
    // unfinished dish releases no cap here.
    if (const MenuCourse* course = finishedCourse()) {
        MainGameController::capOf(course->baseId).release();
    }
    clearDish();
    object().setActive(false);
}

// Leaves isMealOutOfOven and the ingredients alone: OvenTray sets the former in resetPosition, and
// clearDish empties the latter.
void DishHolder::forgetMeal() {
    isDishPreperationComplete = false;
    isMealCooked = false;
    isMealReady = false;
    if (const Handle<Renderer> picture = object().get<Renderer>()) {
        picture->color = Color{};
    }
}

} // namespace zestivo
