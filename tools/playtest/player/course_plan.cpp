/*
 * Matches the plates of one course to its orders and turns the outcome into chores. The
 * constructor takes down the active plates and hands the orders out, the longest waiting first;
 * those left over are counted in unmet_, which decides how urgent the upkeep is. workOn then
 * dresses or serves the plate of one order, while keepCooking tends trays or pans, makes room and
 * starts dishes. A plan points into the view's list of wants, so it must not be used after the
 * view's next look.
 */
#include "playtest/player/course_plan.h"

#include <algorithm>
#include <bit>

#include "data/restaurants.h"
#include "dishline/boxes/ingredient_box.h"
#include "dishline/cookware/cookware.h"
#include "dishline/cookware/oven.h"
#include "dishline/item_to_plate/pizza_tray.h"
#include "dishline/menu_course.h"
#include "extras/dressings/dressing_bottle.h"
#include "level/main_game_controller.h"
#include "level/serving/customer_choice.h"
#include "level/targets/target_handler.h"

namespace zestivo {
namespace {

using enum Urgency;

// While the level has a trash target, burnt food and unordered dishes stay where they are, even if
// they block a place.
bool mayThrowAway() {
    return TargetHandler::trash == kNoTarget;
}

// A course may lack a box, as the breakfast kitchen has none for bases; a missing one counts as
// closed.
bool isOpen(const Handle<IngredientBox>& box) {
    return box && box->object().isActive() && MainGameController::capOf(box->factoryID).CanCreate;
}

} // namespace

CoursePlan::CoursePlan(const KitchenView& kitchen, const CourseStations& course)
    : kitchen_(kitchen),
      course_(course),
      baseComesLast_(MainGameController::Instance->selectedRes == kBistroRestaurant) {
    // Inactive plates are left out here, so the later counts and searches over plates_ need no
    // such test.
    for (const Handle<DishHolder>& plate : course.plates) {
        if (plate->object().isActive()) {
            plates_.push_back({plate, kitchen.stageOf(*plate), dressingsOf(plate->dishCode())});
        }
    }
    for (const Want& want : kitchen.wants()) {
        if (want.code.front() == course.letter) {
            assign(want);
        }
    }
}

void CoursePlan::assign(const Want& want) {
    // Dressings weigh more than the stage, because pairs compare their first part first. For
    // MD1D2, a plate that has D1 gives (1, stage) and beats a plain one with (0, stage), however
    // far that one is. On a tie the earlier plate stays.
    const auto progress = [](const Plate& plate) {
        return std::pair(std::popcount(plate.dressings), plate.stage);
    };
    Plate* best = nullptr;
    for (Plate& plate : plates_) {
        const bool isCandidate = !plate.meantFor && canBecome(plate, dressingsOf(want.code));
        if (isCandidate && (!best || progress(plate) > progress(*best))) {
            best = &plate;
        }
    }
    if (best) {
        best->meantFor = &want;
    } else {
        ++unmet_;
    }
}

// Dressings can be added but not taken off. A plate with 0b01 can become 0b11 while it still takes
// dressings; one with 0b11 leaves 0b10 when tested against 0b01 and is refused.
bool CoursePlan::canBecome(const Plate& plate, unsigned dressings) const {
    const bool isPartOfIt = (plate.dressings & ~dressings) == 0;
    return plate.holdsDish() && (plate.dressings == dressings || (isPartOfIt && takesDressings(plate)));
}

// A main course on a tray takes its toppings before it is baked. Other dishes that are whole can
// be dressed at any stage.
bool CoursePlan::takesDressings(const Plate& plate) const {
    const bool isPizza = usesTrays() && course_.letter == *kMainCourse.code;
    return !isPizza || plate.stage == PlateStage::Raw;
}

// Dishes under way count as spare beyond those that unmet orders will use up. One plain unassigned
// plate, three under way and two unmet give 1 + (3 - 2) = 2. The floor of 0 keeps a shortage from
// hiding a spare that is already on a plate.
int CoursePlan::spareDishes() const {
    const auto isSpare = [](const Plate& plate) {
        return plate.holdsDish() && !plate.meantFor && plate.dressings == 0;
    };
    return static_cast<int>(std::ranges::count_if(plates_, isSpare)) + std::max(underWay() - unmet_, 0);
}

void CoursePlan::workOn(const Want& want, Chores& chores) const {
    const auto plate = std::ranges::find(plates_, &want, &Plate::meantFor);
    // An order without a plate is no work here; it was counted in unmet_, and keepCooking starts a
    // dish for it.
    if (plate == plates_.end()) {
        return;
    }
    if (plate->dressings != dressingsOf(want.code)) {
        dress(*plate, chores);
    } else if (plate->stage == PlateStage::Ready && longestWaitingCustomer(want.code)) {
        chores.tap(Serve, plate->holder->object());
    }
}

/// A bottle dresses the first dish that can take it, which need not be the one that is meant.
void CoursePlan::dress(const Plate& plate, Chores& chores) const {
    // An order of 0b11 on a plate with 0b01 leaves 0b10 missing, which is the bottle at index 1.
    // The bottles must therefore stand in the order of the dressing bits.
    const unsigned missing = dressingsOf(plate.meantFor->code) & ~plate.dressings;
    for (std::size_t index = 0; index < course_.bottles.size(); ++index) {
        const DressingBottle& bottle = *course_.bottles[index];
        const unsigned dressing = 1u << index;
        if ((missing & dressing) == 0 || !bottle.object().isActive()) {
            continue;
        }
        const auto hit = std::ranges::find(plates_, bottle.GetActivePlateForDressing(), &Plate::holder);
        if (hit == plates_.end()) {
            continue;
        }
        // The bottle may hit another plate than ours. That is fine if nobody ordered that dish, if
        // its order wants this dressing too, or if both plates are dressed alike: the next plan is
        // made from scratch and can swap the two. The stages must agree as well, so that the dish
        // that gets the dressing is as far along as the one meant.
        const bool spoilsNothing = !hit->meantFor || hit->dressings == plate.dressings ||
                                   (dressingsOf(hit->meantFor->code) & dressing) != 0;
        if (spoilsNothing && hit->stage == plate.stage) {
            chores.tap(Serve, bottle.object());
        }
    }
}

// Tending and making room come before starting a dish, so at equal urgency the kitchen is cleared
// before more is put into it.
void CoursePlan::keepCooking(bool mayStartSpare, Chores& chores) const {
    if (usesTrays()) {
        for (const Plate& tray : plates_) {
            tendTray(tray, chores);
        }
    } else {
        tendPans(chores);
    }
    makeRoom(chores);

    const bool hasPlateForIt = underWay() < freePlates();
    if (underWay() < unmet_) {
        // A plate that is about to be served from will do, unless nothing may burn.
        const int soonFree = static_cast<int>(std::ranges::count_if(plates_, &Plate::meantFor));
        // With one dish under way, no free plate and two plates meant for orders, 1 < 0 + 2 allows
        // another start if more than one order is unmet. A burn target rules this out, as the item
        // might have to wait in its pan.
        const bool risksIt = TargetHandler::burn == kNoTarget && underWay() < freePlates() + soonFree;
        if (hasPlateForIt || risksIt) {
            startDish(StartOrdered, chores);
        }
    } else if (mayStartSpare && hasPlateForIt) {
        startDish(StartSpare, chores);
    }
}

void CoursePlan::tendPans(Chores& chores) const {
    const bool baseComesFirst = course_.baseBox && !baseComesLast_;
    // These are the plates that can take an item from a pan: those with a base where the base
    // comes first, otherwise empty ones. Without such a plate a cooked item is left in the pan.
    const int waitingPlates = count(baseComesFirst ? PlateStage::HalfMade : PlateStage::Empty);
    for (const Handle<Cookware>& pan : course_.pans) {
        const PanStage stage = kitchen_.stageOf(*pan);
        if (stage == PanStage::Cooked && waitingPlates > 0) {
            chores.tap(TakeOffHeat, *pan->object().child(0));
        } else if (stage == PanStage::Burnt && mayThrowAway()) {
            const auto taps = baseComesFirst ? Gesture::Kind::Tap : Gesture::Kind::DoubleTap;
            // A burnt item holds up its pan, so with orders unmet, clearing it is as urgent as
            // starting a dish.
            chores.add(unmet_ > 0 ? StartOrdered : MakeRoom, {pan->object().child(0), taps});
        }
    }
    if (!isOpen(course_.baseBox)) {
        return;
    }
    if (baseComesLast_ && count(PlateStage::HalfMade) > 0) {
        chores.tap(unmet_ > 0 ? Finish : Prepare, course_.baseBox->object());
    } else if (baseComesFirst && count(PlateStage::Empty) > 0 && waitingPlates < underWay()) {
        // No more bases are laid than there are items in the pans. With one cooked item and no
        // base, 0 < 1 makes the base as urgent as taking the item off, since the item cannot leave
        // without it. If the item is still cooking, the base can wait.
        chores.tap(waitingPlates < count(PanStage::Cooked) ? TakeOffHeat : Prepare,
                   course_.baseBox->object());
    }
}

void CoursePlan::tendTray(const Plate& tray, Chores& chores) const {
    Object& object = tray.holder->object();
    if (tray.stage == PlateStage::HalfMade) {
        chores.tap(unmet_ > 0 ? Finish : Prepare, course_.itemBox->object());
    } else if (tray.stage == PlateStage::Baked) {
        chores.tap(TakeOffHeat, object);
    } else if (tray.stage == PlateStage::Burnt && mayThrowAway()) {
        chores.tap(unmet_ > 0 ? StartOrdered : MakeRoom, object);
    } else if (tray.stage == PlateStage::Raw && object.get<PizzaTray>()->GetEmptyOven()) {
        // A spare pizza stays raw, to take whatever topping is ordered next.
        const bool staysRaw = course_.letter == *kMainCourse.code && tray.dressings == 0 &&
                              course_.bottles.front()->object().isActive();
        const bool isDressed = tray.meantFor && tray.dressings == dressingsOf(tray.meantFor->code);
        // With an order, a main course waits for all its toppings, as it takes none after baking,
        // while an entree may go in undressed. Without one, everything is baked except a plain
        // main course that a topping could still go on.
        if (tray.meantFor ? isDressed || course_.letter == *kEntreeCourse.code : !staysRaw) {
            chores.tap(tray.meantFor ? Finish : Prepare, object);
        }
    }
}

/// Throws away a dish that nobody has ordered, when its plate is needed.
void CoursePlan::makeRoom(Chores& chores) const {
    // Half-made and leaving plates count as free here, so a finished dish is not thrown away while
    // those are enough for the unmet orders.
    if (unmet_ <= freePlates() || !mayThrowAway()) {
        return;
    }
    for (const Plate& plate : plates_) {
        if (plate.stage == PlateStage::Ready && !plate.meantFor) {
            chores.add(freePlates() == 0 ? StartOrdered : MakeRoom,
                       {plate.holder->object(), Gesture::Kind::DoubleTap});
        }
    }
}

void CoursePlan::startDish(Urgency urgency, Chores& chores) const {
    // On trays a dish begins with its base, elsewhere with the item that goes into a pan. If there
    // is no empty place or the box is closed, no chore is added.
    const Handle<IngredientBox>& box = usesTrays() ? course_.baseBox : course_.itemBox;
    const bool hasSlot = usesTrays() ? count(PlateStage::Empty) > 0 : count(PanStage::Empty) > 0;
    if (hasSlot && isOpen(box)) {
        chores.tap(urgency, box->object());
    }
}

int CoursePlan::count(PlateStage stage) const {
    return static_cast<int>(std::ranges::count(plates_, stage, &Plate::stage));
}

int CoursePlan::count(PanStage stage) const {
    return static_cast<int>(std::ranges::count_if(course_.pans, [&](const Handle<Cookware>& pan) {
        // Unlike plates_, the course's pans include inactive ones, so they are sorted out here.
        return pan->object().isActive() && kitchen_.stageOf(*pan) == stage;
    }));
}

int CoursePlan::underWay() const {
    // A half-made plate holds a started dish on trays and where the base comes last. Where the
    // base comes first it is just a base, and the dish is counted by its item in the pan.
    const int onPlates = usesTrays() || baseComesLast_ ? count(PlateStage::HalfMade) : 0;
    return onPlates + count(PanStage::Cooking) + count(PanStage::Cooked);
}

int CoursePlan::freePlates() const {
    return count(PlateStage::Empty) + count(PlateStage::HalfMade) + count(PlateStage::Leaving);
}

} // namespace zestivo
