// The oven plates with their doors, and restaurant 1's tray.

#include "dishline/boxes/tray_box.h"
#include "dishline/cook_timers/oven_timer.h"
#include "dishline/cookware/oven.h"
#include "dishline/cookware/oven_door.h"
#include "dishline/item_to_plate/oven_tray.h"
#include "dishline/plates/oven_plate.h"
#include "spare_kitchen.h"

namespace zestivo {
namespace {

using testing::ElementsAre;

constexpr int kBakery = 1;
// The ovens stand 3 apart while a plate reaches only about 1, as the drops at 0.9 and 1.1 below
// show, so one drop can't be claimed by both.
constexpr Vec3 kLeftOven{3, 0, 0.1f};
constexpr Vec3 kRightOven{6, 0, 0.1f};

/// Restaurant 1's plate does not watch the pointer by itself.
class PointerWatch final : public Component {
    void onFrame() override { object().get<DragPlate>()->managePlayerTouch(); }
};

// A test opens the kitchen first and then equips a holder, because the boxes and the timer hang on
// that holder; makeRawMeal and the waits need both done.
class OvenKitchen : public SpareKitchen {
protected:
    void openWithOvens(int restaurant) {
        openWithMenu(restaurant);
        left = addOven("3_1", kLeftOven, restaurant);
        right = addOven("3_2", kRightOven, restaurant);
    }

    Oven& addOven(const char* name, Vec3 at, int restaurant) {
        Oven& oven = addStation<Oven>(name, at, restaurant);
        oven.object().setTag(tags::kBigOven);
        if (restaurant == kPizzaRestaurant) {
            oven.cookingSfx = oven.object().add<AudioSource>();
            oven.preparingSfx = loadSound("oven");
        }
        return oven;
    }

    template <class BaseBox>
    void equip(DishHolder& holder) {
        holder.object().setTag(tags::kMainPlate);
        timer = holder.object().add<OvenTimer>(holder.restaurant());
        baseBox = addBox<BaseBox>(kMainDishBaseId, holder.object());
        toppingBox = addBox<TrayBox>(kCookedMainItemId, holder.object());
    }

    void makeRawMeal() {
        tap(*baseBox);
        tap(*toppingBox);
    }

    void waitUntilCooked() { wait(timer->cookingTime + 0.1f); }
    // Burning is counted from the moment the meal is cooked, so both times add up; the extra 0.1
    // carries the wait just past the limit.
    void waitUntilBurnt() { wait(timer->cookingTime + timer->burningTime + 0.1f); }
    bool areOvensFree() const { return left->isCookingWareEmpty() && right->isCookingWareEmpty(); }
    bool isAllClear() const {
        return areOvensFree() && inPlay(kMainDishBaseId) + inPlay(kCookedMainItemId) == 0;
    }

    Handle<Oven> left;
    Handle<Oven> right;
    Handle<OvenTimer> timer;
    Handle<Object> baseBox;
    Handle<Object> toppingBox;
};

TEST_F(OvenKitchen, TheBakeryTrayBakesServesAndIsCleanAgainAfterABurntMeal) {
    openWithOvens(kBakery);
    OvenTray& tray = addStation<IngredientTapHandler_1>("1_1", kCounter);
    equip<TrayBox>(tray);
    makeRawMeal();
    tap(tray.object());
    waitUntilBurnt();
    tap(tray.object());
    tap(tray.object());
    wait(0.5f);
    EXPECT_EQ(prefs::TrashedDishes.get(), 1);
    EXPECT_EQ(tray.object().get<Renderer>()->color.r, 1);
    EXPECT_TRUE(isAllClear());

    const auto customer = addCustomer("1M");
    makeRawMeal();
    tap(tray.object());
    tap(tray.object());
    EXPECT_FALSE(tray.isMealOutOfOven) << "it takes no tap while it bakes";
    waitUntilCooked();
    tap(tray.object());
    EXPECT_TRUE(tray.isMealReady);
    tap(tray.object());
    EXPECT_TRUE(customer->customerOrder.empty());
    EXPECT_TRUE(isAllClear());
}

class OvenPlates : public OvenKitchen {
protected:
    // The order of dishOvens matters, since the bakery's plate takes the first free one.
    void openWithPlate(int restaurant) {
        openWithOvens(restaurant);
        plate = addStation<OvenPlate>("1_1", kCounter, restaurant);
        plate->dishOvens = {left, right};
        equip<DragPlateBox>(*plate);
        plate->object().setActive(false);
    }

    void carryTo(Vec3 place) { drag(plate->object(), place); }
    bool isHome() const { return plate->object().position() == kCounter && plate->isMealOutOfOven; }

    Handle<OvenPlate> plate;
};

TEST_F(OvenPlates, APizzaGoesOnlyIntoAFreeOvenWithinReachAndFreesTheOneThatItLeaves) {
    openWithPlate(kPizzaRestaurant);
    tap(*baseBox);
    carryTo(kLeftOven);
    EXPECT_TRUE(isHome()) << "a bare base is not baked";

    tap(*toppingBox);
    // Three refused drops follow, one for each reason: 1.1 is out of reach, the left oven is
    // occupied, the right one is switched off. A single check afterwards covers all three.
    carryTo(kLeftOven + Vec3(1.1f, 0, 0));
    left->startCooking();
    carryTo(kLeftOven);
    left->makeEmpty();
    right->object().setActive(false);
    carryTo(kRightOven);
    right->object().setActive(true);
    EXPECT_TRUE(isHome() && areOvensFree());

    // Dropped at x 3.9, within reach, the plate settles at 3.1 and 0.25 below the oven, not where
    // it was let go.
    carryTo(kLeftOven + Vec3(0.9f, 0, 0));
    EXPECT_EQ(plate->object().position(), kLeftOven + Vec3(0.1f, -0.25f, 0));
    carryTo(kRightOven);
    EXPECT_TRUE(left->isCookingWareEmpty() && !right->isCookingWareEmpty());
    // Let go over nothing, a raw pizza returns to the counter. The full cooking time then passes
    // to show that its baking has ended as well.
    carryTo(kNowhere - Vec3(0, 2, 0));
    waitUntilCooked();
    EXPECT_TRUE(isHome() && areOvensFree() && !plate->isMealCooked);
}

TEST_F(OvenPlates, APizzaThatIsPutBackBakesOnAndIsServedFromTheOvenOrTheCounter) {
    openWithPlate(kPizzaRestaurant);
    // Two orders of M, one for each half of the test; serving the first leaves a single M.
    const auto customer = addCustomer("2M");
    makeRawMeal();
    carryTo(kLeftOven);
    // One second short of cooked, the pizza is lifted and put back, then bakes that last second.
    // Had lifting it restarted the timer, it would still be raw at the next drag and move to the
    // right oven.
    wait(timer->cookingTime - 1);
    pressAt(screenPointOf(plate->object()));
    EXPECT_TRUE(speaker.looping.empty());
    release();
    EXPECT_EQ(speaker.looping.size(), 1U);
    wait(1);
    carryTo(kRightOven);
    EXPECT_FALSE(left->isCookingWareEmpty()) << "a baked one goes back into its own oven";
    carryTo(customer->object().position());
    EXPECT_THAT(customer->customerOrder, ElementsAre("M"));
    EXPECT_TRUE(isAllClear());

    makeRawMeal();
    carryTo(kLeftOven);
    waitUntilCooked();
    carryTo(kCounter);
    wait(timer->burningTime);
    EXPECT_TRUE(isHome() && plate->isMealReady && !timer->isDishBurned);
    carryTo(customer->object().position());
    EXPECT_TRUE(customer->customerOrder.empty());
}

TEST_F(OvenPlates, ABurntPizzaIsGoodOnlyForTheBinAfterWhichThePlateWorksAgain) {
    openWithPlate(kPizzaRestaurant);
    const auto customer = addCustomer("1M");
    makeRawMeal();
    carryTo(kLeftOven);
    waitUntilBurnt();
    // Refused straight from the oven, the plate goes back into it; the drop on the counter is what
    // takes the burnt meal out.
    carryTo(customer->object().position());
    EXPECT_FALSE(plate->isMealOutOfOven);
    carryTo(kCounter);
    carryTo(customer->object().position());
    EXPECT_TRUE(isHome() && areOvensFree());
    EXPECT_THAT(customer->customerOrder, ElementsAre("M"));

    carryTo(bin);
    EXPECT_TRUE(isAllClear());
    // A second round shows that the bin has reset plate and timer, and that a raw pizza can be
    // binned straight from the oven.
    makeRawMeal();
    carryTo(kLeftOven);
    EXPECT_TRUE(timer->isDishCooking);
    carryTo(bin);
    EXPECT_TRUE(isAllClear());
}

TEST_F(OvenPlates, TheBakerysTakesTheFirstFreeOvenThatIsLeftAndServesTheMostPatientOnceItIsWatched) {
    openWithPlate(kBakery);
    const Handle<Object> gone = addOven("3_3", kRightOven + Vec3(3, 0, 0), kBakery).object();
    // The destroyed oven leaves an empty handle at the front of the list, which the plate has to
    // pass over.
    plate->dishOvens.insert(plate->dishOvens.begin(), gone->get<Oven>());
    gone->destroyNow();
    makeRawMeal();
    tap(plate->object());
    EXPECT_TRUE(isHome());

    plate->object().add<PointerWatch>();
    // Dropped at the right oven, it still lands at the left, the first free one, at x 3 - 0.45 =
    // 2.55.
    carryTo(kRightOven);
    EXPECT_EQ(plate->object().position(), kLeftOven - Vec3(0.45f, 0, 0));
    waitUntilCooked();
    tap(plate->object());
    EXPECT_FALSE(plate->isMealOutOfOven) << "nobody is there";

    const auto cross = addCustomer("1M");
    const auto calm = addCustomer("1M");
    cross->currentCustomerPatience = 5;
    tap(plate->object());
    EXPECT_TRUE(calm->customerOrder.empty());
    EXPECT_TRUE(isAllClear());
    EXPECT_EQ(plate->object().get<Renderer>()->color.r, 1);

    makeRawMeal();
    // With the bin 1 above the counter, a tap sends even a raw meal there rather than into an
    // oven.
    TrashBin::find()->object().setPosition(kCounter + Vec3(0, 1, 0));
    tap(plate->object());
    EXPECT_TRUE(isAllClear());
}

TEST_F(OvenPlates, ADoorOpensForAPlateOnItsWayInOrOutUnlessItIsLocked) {
    openWithPlate(kPizzaRestaurant);
    const auto addDoor = [this](Vec3 at) -> OvenDoor& {
        Object& object = sceneRoot().addChild("Door", at);
        object.add<SpriteRenderer>(loadSprite("-"));
        OvenDoor& door = object.add<CookingWareImageHandler_3>();
        door.openOven = loadSprite("O");
        return door;
    };
    const OvenDoor& door = addDoor(kLeftOven);
    // Both doors stand at the same oven, so the lockedOven set on this one is all that can keep it
    // shut.
    OvenDoor& locked = addDoor(kLeftOven);
    locked.lockedOven = sceneRoot().addChild("Cover");
    makeRawMeal();

    std::string looks;
    // Notes the door's look at each place while the plate is held, and once more after letting go.
    // The first trip gives O-O-, opening only over this door's oven; the second gives OO-, since a
    // plate taken out of the oven keeps the door open until it is let go.
    const auto carryAlong = [&](std::initializer_list<Vec3> places) {
        pressAt(screenPointOf(plate->object()));
        for (const Vec3 place : places) {
            dragTo(worldToScreen(place));
            looks += lookOf(door.object());
            EXPECT_EQ(lookOf(locked.object()), "-");
        }
        release();
        looks += lookOf(door.object()) + " ";
    };
    carryAlong({kLeftOven, kRightOven, kLeftOven});
    waitUntilCooked();
    carryAlong({kRightOven, kCounter});
    EXPECT_EQ(looks, "O-O- OO- ");
}

} // namespace
} // namespace zestivo
