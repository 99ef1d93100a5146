// The stations that no shipped kitchen holds, and the unlocking rules. The shipped kitchens are played whole
// among the scenarios.

#include "common/choice.h"
#include "data/game_data.h"
#include "data/product_manager.h"
#include "data/shared_preferences.h"
#include "dishline/bins/trash_bin.h"
#include "dishline/boxes/drag_plate_box.h"
#include "dishline/cook_timers/oven_timer.h"
#include "dishline/cookware/oven.h"
#include "dishline/food.h"
#include "dishline/item_to_plate/oven_tray.h"
#include "dishline/menu_course.h"
#include "dishline/plates/takeaway_plate.h"
#include "dishline/plates/tap_plate.h"
#include "dishline/unlocking/bistro_dressings.h"
#include "dishline/unlocking/locked_plates.h"
#include "engine/input/collider.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "level/customers/customer_controller.h"
#include "level/customers/orders.h"
#include "level/main_game_controller.h"
#include "support/engine_test.h"

namespace zestivo {
namespace {

namespace keys = SharedPreferences;

void showPicture(Object& food) {
    food.add<SpriteRenderer>();
}

class Stations : public EngineTest {
protected:
    /// Each one stands well away from the one before.
    template <class T, class... Args>
    T& addStation(const std::string& name, Args... arguments) {
        // Everything is added inside build, so the station is complete when it wakes. Centres lie
        // 2 apart: the first station stands at x -6, the next at -4, and a tap meets just one.
        const Handle<Object> station = build(name, [&](Object& object) {
            object.localPosition.x = nextX_ += 2;
            object.add<Collider>(Vec2(1));
            object.add<T>(arguments...);
        });
        return *station->get<T>();
    }

    /// Makes it a box of main-dish bases with three plates.
    void stock(IngredientBox& box, bool platesShown) {
        box.factoryID = kMainDishBaseId;
        box.ingredient = Template("1", showPicture);
        // Three plates are more than any box in BoxCap hands out, so there a refusal comes from
        // the cap and not from a lack of plates.
        for (int plate = 0; plate < 3; ++plate) {
            box.ingredientsPlacement.push_back(addStation<PlateTapHandler_7>("plate").object());
            box.ingredientsPlacement.back()->setActive(platesShown);
        }
    }

    // The order starts with how many dishes the customer wants, so 2MD1 becomes two entries of
    // customerOrder, and each dish served takes one away.
    CustomerController& seat(const char* order, float patience) {
        const Handle<Object> object = build("customer", [](Object& customer) {
            customer.setTag(tags::kCustomer);
            customer.add<CustomerController>();
        });
        CustomerController& customer = *object->get<CustomerController>();
        customer.setOrder(order);
        customer.currentCustomerPatience = patience;
        return customer;
    }

    static int basesInPlay() { return MainGameController::capOf(kMainDishBaseId).CurrentCount; }

private:
    float nextX_ = -8;
};

struct CapCase {
    int restaurant;
    int basesGiven;
};

class BoxCap : public Stations, public testing::WithParamInterface<CapCase> {};

TEST_P(BoxCap, EachBoxKeepsItsOwnRuleForACapOfOne) {
    IngredientBox& box = addStation<IngredientBox>("box", GetParam().restaurant);
    stock(box, true);
    // Where the case expects 2, the box lets the count pass the cap of one once; where it expects
    // 1, it stops at the cap. The third press shows that the count then stays put.
    for (int press = 0; press < 3; ++press) {
        tap(box.object());
    }
    EXPECT_EQ(basesInPlay(), GetParam().basesGiven);
}

INSTANTIATE_TEST_SUITE_P(Boxes, BoxCap,
                         testing::Values(CapCase{0, 2}, CapCase{2, 2}, CapCase{3, 1}, CapCase{5, 1},
                                         CapCase{6, 2}, CapCase{8, 2}));

TEST_F(Stations, ADragAcrossTheDragPlatesBoxShowsOnePlate) {
    // The cap is raised to 3 so that it can't hide a second plate, should the drag count twice.
    MainGameController::capOf(kMainDishBaseId).MaxCount = 3;
    IngredientBox& box = addStation<MainIngredientsHandler>("box");
    stock(box, false);
    const Vec2 middle = screenPointOf(box.object());
    // The press begins 200 away, off the box. The first drag enters it and the second moves 5
    // further inside, which must not give another base.
    pressAt(middle + Vec2(0, 200));
    dragTo(middle);
    dragTo(middle + Vec2(5, 0));
    release();

    EXPECT_EQ(basesInPlay(), 1);
    EXPECT_TRUE(box.ingredientsPlacement[0]->isActive());
    EXPECT_EQ(box.ingredientsPlacement[0]->get<DishHolder>()->deliveryItemsContent,
              std::vector{kMainDishBaseId});
}

TEST_F(Stations, TheTakeawayPlateGoesToTheLeastPatientOrFromBesideTheBinIntoIt) {
    registerTemplate(foodPath(kPizzaRestaurant, "MD1"), showPicture);
    registerTemplate(productPath(kPizzaRestaurant, "MD1"), [](Object& product) {
        product.add<ProductManager>(std::vector{kMainDishBaseId, kCookedMainItemId, kMainDressing1Id});
    });
    keys::SelectedRestaurant.set(kPizzaRestaurant);
    PlateTapHandler_3& plate = addStation<PlateTapHandler_3>("plate");
    // Serving switches the plate off, so it is switched on again before each filling. Only the
    // dressing goes through addIngredient, with the dish code MD1; the other two items are set
    // directly.
    const auto fill = [&] {
        plate.object().setActive(true);
        plate.deliveryItemsContent = {kMainDishBaseId, kCookedMainItemId};
        plate.addIngredient(kMainDressing1Id, "MD1");
    };
    const CustomerController& calm = seat("2MD1", 20);
    const CustomerController& cross = seat("2MD1", 5);
    fill();
    tap(plate.object());
    EXPECT_EQ(cross.customerOrder.size(), 1U);
    EXPECT_FALSE(plate.object().isActive());

    Object& bin = addStation<TrashBinController_3>("bin").object();
    bin.setTag(tags::kTrashBin);
    // 0.9 away is near enough for the tap to choose the bin, although both customers still want
    // the dish.
    bin.localPosition = plate.object().position() + Vec3(0, 0.9f, 0);
    fill();
    tap(plate.object());
    EXPECT_FALSE(plate.dish());
    EXPECT_EQ(calm.customerOrder.size() + cross.customerOrder.size(), 3U);
}

TEST_F(Stations, ABinThatSearchedOncePassesOverWhatHasGoneSince) {
    Object& near = sceneRoot().addChild("near");
    Object& far = sceneRoot().addChild("far");
    near.setTag(tags::kIngredient);
    far.setTag(tags::kIngredient);
    const TrashBin& bin = addStation<TrashBinController_2>("bin");
    // Near is at the bin while far stays at the origin, 6 away. Far was created later, is looked
    // at last and so overrules near until it is destroyed.
    near.setPosition(bin.object().position());
    step();
    EXPECT_FALSE(bin.isCloseEnoughToTrashbin) << "the last one decides";
    // The bin goes on using the list from its one search, so the entry that far leaves behind must
    // be skipped for near to count.
    far.destroyNow();
    step();
    EXPECT_TRUE(bin.isCloseEnoughToTrashbin);
}

TEST_F(Stations, EachBinNoticesAndGreysAtWhatComesWithinItsReachButNotToIt) {
    const struct {
        int member;
        float reach;
        bool isGreyedNear;
        /// Looks again every frame, rather than once as it begins.
        bool seesLaterOnes;
    } cases[] = {
        {kNoRestaurant, 2, true, true},
        {0, 1, true, false},
        {1, 1, true, true},
        {2, 1, true, false},
        {3, 1, true, false},
        {4, 1, false, false},
        {5, 1, false, false},
        {6, 1, true, false},
        {7, 1, true, false},
        {8, 1, true, false},
    };
    // The plate has to exist before the bins, since most of them search only as they begin.
    Object& plate = sceneRoot().addChild("plate");
    plate.setTag(tags::kCarriedPlate);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.member);
        TrashBin& bin = addStation<TrashBin>("bin", each.member);
        const Renderer& look = bin.object().add<SpriteRenderer>();
        // Just inside the reach and then exactly on it: the limit itself is too far. The second
        // pass also shows that the grey is taken off again.
        for (const float away : {each.reach - 0.01f, each.reach}) {
            plate.setPosition(bin.object().position() + Vec3(away, 0, 0));
            step();
            const bool isNear = away < each.reach;
            EXPECT_EQ(bin.isCloseEnoughToTrashbin, isNear) << away;
            EXPECT_EQ(look.color, isNear && each.isGreyedNear ? Color::grey(0.5f) : Color{}) << away;
        }

        // The first plate still stands exactly at the reach, so only a bin that searches again can
        // report this one.
        Object& later = sceneRoot().addChild("later");
        later.setTag(tags::kCarriedPlate);
        later.setPosition(bin.object().position());
        step();
        EXPECT_EQ(bin.isCloseEnoughToTrashbin, each.seesLaterOnes);
        later.destroyNow();
    }
}

TEST_F(Stations, TheBakeryOvenSoundsUntilItsMealIsCookedWhichBurnsSevenSecondsLater) {
    GameData::InitCookingTimers();
    registerTemplate(foodPath(1, "3_C"), showPicture);
    Oven& oven = addStation<CookingWareHandler_1>("3_2");
    oven.cookingSfx = oven.object().add<AudioSource>(loadSound("sounds/oven"));
    OvenTray& tray = addStation<IngredientTapHandler_1>("1_2");
    tray.replaceDish(Template("M", showPicture));
    OvenTimer& timer = tray.object().add<IngredientsCookHandler_1>();

    timer.bakeIn(oven);
    wait(timer.cookingTime + 0.1f);
    EXPECT_TRUE(tray.isMealCooked);
    EXPECT_EQ(tray.dishCode(), "M");
    // The exchange empties the list of sounds, so the later check sees only what is played after
    // cooking.
    EXPECT_FALSE(std::exchange(speaker.played, {}).empty());

    // Counted from cooked, 0.1 + 6.8 = 6.9 is just short of seven seconds, and 0.2 more makes 7.1.
    wait(6.8f);
    EXPECT_TRUE(speaker.played.empty());
    EXPECT_FALSE(timer.isDishBurned);
    wait(0.2f);
    EXPECT_TRUE(timer.isDishBurned);
}

TEST_F(Stations, EachCoursesUpgradeUncoversItsOwnPlates) {
    keys::SelectedRestaurant.set(kBistroRestaurant);
    // Only the course with index 1 is raised to two plates. Of the six slots, the first three then
    // open one and the last three two.
    keys::mainIngredientsMaxCounts(kBistroRestaurant, 1).set(2);
    const Handle<Object> kitchen = build("kitchen", [](Object& root) {
        LockedPlates& locks = root.add<LockedPlatesScript_4>();
        for (int slot = 0; slot < 6; ++slot) {
            locks.slots.push_back({.readyP = root.addChild("plate"), .lockedP = root.addChild("cover")});
            locks.slots.back().readyP->setActive(false);
        }
    });
    std::vector<bool> open;
    for (const LockedPlates::Slot& slot : kitchen->get<LockedPlates>()->slots) {
        open.push_back(slot.readyP->isActive());
        EXPECT_NE(slot.readyP->isActive(), slot.lockedP->isActive());
    }
    EXPECT_EQ(open, (std::vector{true, false, false, true, true, false}));
}

TEST_F(Stations, ABistroDressingAppearsAtItsLevelAndIsCelebratedOnce) {
    struct Visit {
        int level;
        int stationsShown;
        int bursts;
    };
    // Level 6 is too early, 7 reveals one station with bursts, and the same level again shows it
    // without any. Level 13 adds two more. The memory of what was celebrated has to outlive the
    // kitchen, which is destroyed after each visit.
    for (const Visit visit : {Visit{6, 0, 0}, Visit{7, 1, 3}, Visit{7, 1, 0}, Visit{13, 3, 2}}) {
        Choice::selectedLevel = visit.level;
        int bursts = 0;
        const Handle<Object> kitchen = build("kitchen", [&](Object& root) {
            auto& reveal = root.add<EnableItemsAtDesiredLevels_4>();
            // The template's function runs for each copy made, so it counts the bursts of this
            // visit.
            reveal.mParticles = Template("burst", [&](Object&) { ++bursts; });
            for (auto& station : reveal.stations) {
                station.object = root.addChild("dressing");
                station.object->setTag("dressing");
            }
        });
        wait(2);
        EXPECT_EQ(countTagged("dressing"), visit.stationsShown) << visit.level;
        EXPECT_EQ(bursts, visit.bursts) << visit.level;
        kitchen->destroyNow();
    }
}

} // namespace
} // namespace zestivo
