/*
 * Checks how dressings reach dishes, by a tapped bottle or by a piece pulled from a bottle and
 * dropped, and at which levels the stations appear. The dressing tests open a kitchen with four
 * bottles, add plates, act through taps and drags, and then read the dish code or the delivered
 * ids. The stations have a fixture of their own near the end, which plays the start of a level and
 * records what is shown and how many bursts were made.
 */
#include "data/product_manager.h"
#include "dishline/food.h"
#include "dishline/plates/drag_plate.h"
#include "engine/scene/search.h"
#include "extras/dressings/drag_bottle.h"
#include "extras/dressings/dressing_bottle.h"
#include "extras/dressings/dressing_piece.h"
#include "extras/reveal/enable_dressing_ingredient.h"
#include "level/customers/orders.h"
#include "support/bare_kitchen.h"

namespace zestivo {
namespace {

using testing::ElementsAre;

// Adds nothing to DishHolder, so the tests see the rules that the base class itself keeps.
class BarePlate final : public DishHolder {
public:
    explicit BarePlate(int restaurant) : DishHolder(restaurant) {}
};

class Dressings : public BareKitchen {
protected:
    // Has to run before addPlate, which uses the restaurant and the start position set here.
    // Resetting both lets a test open a new kitchen in each round of a loop.
    void openWithBottles(int restaurant) {
        openKitchen(restaurant);
        restaurant_ = restaurant;
        nextPlateX_ = -3;
        // Holds each code that these tests expect a dish to become. The templates build empty
        // objects because the codes are compared, not the looks.
        for (const char* dish : {"M", "MD1", "MD2", "MD1D2", "MD1-Raw", "MD2-Raw", "MD1D2-Raw", "A", "AD1",
                                 "C", "CD1", "CD1D2", "CD3", "CD3D4"}) {
            registerTemplate(foodPath(restaurant, dish), [](Object&) {});
        }
        for (const int number : {1, 2, 3, 4}) {
            build("Dressing" + std::to_string(number), [&](Object& bottle) {
                // Bottles stand at x 2, 4, 6 and 8. Drag bottles take the negative side, so a
                // press cannot hit both kinds.
                makeTappable(bottle, {2 * number, -4, 0});
                bottle.add<DressingBottle>(restaurant).dressingID = number;
            });
        }
    }

    DishHolder& addPlate(std::string_view dish) {
        // Plates stand 1.2 apart in the order they are added: the first three are at x -3, -1.8
        // and -0.6. The drop tests rely on these distances.
        Object& object =
            sceneRoot().addChild("Plate", {std::exchange(nextPlateX_, nextPlateX_ + 1.2f), -1, 0});
        // The bare "A" alone makes an entree plate; "C" and an empty plate count as main plates.
        object.setTag(dish == "A" ? tags::kEntreePlate : tags::kMainPlate);
        DishHolder& plate = object.add<BarePlate>(restaurant_);
        if (!dish.empty()) {
            plate.replaceDish(dish);
        }
        return plate;
    }

    // Taps one bottle per character, so "113" is dressing 1 twice and then dressing 3.
    void tapBottles(std::string_view numbers) {
        for (const char number : numbers) {
            tap(*findObject(std::string("Dressing") + number));
        }
    }

    // The bottle and the pieces it makes each get their own restaurant number, because each
    // follows rules of its own and the tests vary them separately. The last number becomes the
    // bottle's factoryID.
    DragBottle& addDragBottle(int member, int pieceMember, int number) {
        // Captured by value, since pieces are made long after this function has returned.
        const Template piece("Piece", [pieceMember](Object& made) { made.add<DressingPiece>(pieceMember); });
        return *build("DragBottle", [&](Object& object) {
                    makeTappable(object, {-2 * number, -4, 0});
                    DragBottle& bottle = object.add<DragBottle>(member);
                    bottle.ingredientsArray.assign(3, piece);
                    bottle.factoryID = number;
                })->get<DragBottle>();
    }

private:
    int restaurant_ = 0;
    float nextPlateX_ = 0;
};

TEST_F(Dressings, EachGoesOnceOnTheDishesThatTakeIt) {
    // Here a dish takes its dressings while isMealReady is still false.
    const std::vector<int> plated{0, 2, 4, 6, 7, 8};
    // In restaurant 1 a main dish takes dressing once it is ready. In restaurant 3 it is the
    // reverse: the unbaked dish takes it and its code ends in "-Raw", while the baked one refuses.
    // On "C", dressing 2 needs 1 first and 4 needs 3 first, and the two pairs exclude each other.
    // So the taps "113422" add 1, refuse the repeat, 3 and 4, add 2, and refuse its repeat.
    const struct {
        std::vector<int> restaurants;
        const char* dish;
        bool isBaked;
        const char* taps;
        const char* becomes;
        // Ids are kept in the order of the taps, unlike the code: "21" on "M" gives MD1D2 with {6,
        // 5}.
        std::vector<int> ids;
    } cases[] = {
        {plated, "M", false, "113", "MD1", {5}},
        {plated, "M", false, "122", "MD1D2", {5, 6}},
        {plated, "M", false, "21", "MD1D2", {6, 5}},
        {plated, "A", false, "1233", "AD1", {7}},
        {{1}, "M", false, "1", "M", {}},
        {{1}, "M", true, "2", "MD2", {6}},
        {{3}, "M", false, "21", "MD1D2-Raw", {6, 5}},
        {{3}, "M", true, "12", "M", {}},
        {{1, 3}, "A", false, "3", "A", {}},
        {{1, 3}, "A", true, "3", "AD1", {7}},
        {{5}, "C", false, "24", "C", {}},
        {{5}, "C", false, "113422", "CD1D2", {3, 4}},
        {{5}, "C", false, "331244", "CD3D4", {5, 6}},
    };
    for (const auto& each : cases) {
        for (const int restaurant : each.restaurants) {
            SCOPED_TRACE(testing::Message() << restaurant << " " << each.dish << " " << each.taps);
            openWithBottles(restaurant);
            DishHolder& plate = addPlate(each.dish);
            plate.isMealReady = each.isBaked;
            tapBottles(each.taps);
            EXPECT_EQ(plate.dishCode(), each.becomes);
            EXPECT_EQ(plate.deliveryItemsContent, each.ids);
        }
    }
}

TEST_F(Dressings, ATapDressesOneDishAndPassesOverThoseThatAreAway) {
    openWithBottles(kPizzaRestaurant);
    // An empty plate, a delivered dish and one still in the oven stand before the two that
    // qualify, so the tap has to skip three plates and then stop after one dish.
    addPlate("");
    DishHolder& flying = addPlate("M");
    flying.delivered = true;
    DishHolder& baking = addPlate("M");
    baking.isMealOutOfOven = false;
    DishHolder& first = addPlate("M");
    DishHolder& second = addPlate("M");
    tapBottles("1");
    EXPECT_THAT((std::array{flying.dishCode(), baking.dishCode(), first.dishCode(), second.dishCode()}),
                ElementsAre("M", "M", "MD1-Raw", "M"));
}

TEST_F(Dressings, TheBreakfastWalkThroughTakesToastAtItsOwnStepOnly) {
    openWithBottles(kBreakfastRestaurant);
    DishHolder& plate = addPlate("C");
    // One step early, so the tap is refused although the dish would take this dressing.
    tutorial->ShowTut(4);
    tapBottles("1");
    EXPECT_EQ(plate.dishCode(), "C");

    tutorial->ShowTut(5);
    tapBottles("1");
    EXPECT_EQ(plate.dishCode(), "CD1");
    // The accepted tap also moves the walk-through on from step 5.
    EXPECT_EQ(tutorial->tutorialID, 6);
}

TEST_F(Dressings, APizzaLessonKeepsItsPizzaBareUntilItsMessageShows) {
    for (const int number : {1, 2}) {
        openWithBottles(kPizzaRestaurant);
        DishHolder& tray = addPlate("M");
        (number == 1 ? tutorial->isMainDressing1Tut : tutorial->isMainDressing2Tut) = true;
        // Frozen beforehand so that the check below can tell that the accepted tap thaws it.
        prefs::isPatienceFreezed.set(true);
        // The second round tries both bottles, as neither may dress the pizza before the message.
        tapBottles(number == 1 ? "1" : "12");
        EXPECT_EQ(tray.dishCode(), "M");

        // These two fields stand for the message being on screen: 8 belongs to dressing 1 and 9 to
        // dressing 2. The same tap now works, marks the lesson as done and closes the tutorial.
        tutorial->isTutorialActive = true;
        tutorial->tutDressingid = number == 1 ? 8 : 9;
        tapBottles(std::to_string(number));
        EXPECT_EQ(tray.dishCode(), number == 1 ? "MD1-Raw" : "MD2-Raw");
        EXPECT_TRUE(prefs::TutRes03[number].get());
        EXPECT_FALSE(prefs::isPatienceFreezed.get());
        EXPECT_FALSE(tutorial->isTutorialActive);
    }
}

TEST_F(Dressings, ADragAcrossABottlePullsOnePieceAndADropElsewherePutsItAway) {
    openWithBottles(kBurgerRestaurant);
    DishHolder& plate = addPlate("A");
    // Bottle 3 is hidden while its piece is out, which lets the test see it come back.
    Object& bottle = addDragBottle(kNoRestaurant, kNoRestaurant, 3).object();
    pressAt(screenPointOf(bottle));
    // Three moves within one press, yet a single piece may come out.
    for (const float pixels : {4.f, 8.f, 12.f}) {
        dragTo(screenPointOf(bottle) + pixels);
    }
    EXPECT_EQ(bottle.childCount(), 1);
    EXPECT_FALSE(bottle.get<Renderer>()->isEnabled());

    dragTo(worldToScreen(kNowhere));
    release();
    // The first drop was on empty ground and this one is on a bin. The checks below cover both: no
    // piece remains and the plate is unchanged.
    drag(bottle, addBin());
    EXPECT_EQ(bottle.childCount(), 0);
    EXPECT_TRUE(bottle.get<Renderer>()->isEnabled());
    EXPECT_EQ(plate.dishCode(), "A");
}

TEST_F(Dressings, EachDragBottleMakesItsPieceByItsOwnRule) {
    // Bottle 3 is hidden wherever it makes a piece. Bottle 1 is hidden in restaurant 1 but stays
    // shown in the other rows. The last row makes no piece, so its bottle has no reason to hide.
    const struct {
        int member;
        int number;
        bool makesPiece;
        bool staysShown;
    } cases[] = {{kNoRestaurant, 1, true, true},
                 {kNoRestaurant, 3, true, false},
                 {1, 1, true, false},
                 {2, 1, true, true},
                 {2, 3, true, false},
                 {3, 1, true, true},
                 {3, 3, true, false},
                 {5, 3, false, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.member << " " << each.number);
        openWithBottles(kBurgerRestaurant);
        Object& bottle = addDragBottle(each.member, kNoRestaurant, each.number).object();
        // Called directly instead of by a press, so the piece is made with no pointer to follow.
        bottle.get<DragBottle>()->placeDressing();
        ASSERT_EQ(bottle.childCount(), each.makesPiece ? 1 : 0);
        if (each.makesPiece) {
            // The piece is renamed after its bottle's number; its template was called "Piece".
            EXPECT_EQ(bottle.child(0)->name(), std::to_string(each.number));
        }
        EXPECT_EQ(bottle.get<Renderer>()->isEnabled(), each.staysShown);

        step(2);
        EXPECT_EQ(bottle.childCount(), 0) << "let go at once, for no pointer is held";
        EXPECT_TRUE(bottle.get<Renderer>()->isEnabled());
    }
}

TEST_F(Dressings, APlateThatGoesWhileAPieceIsCarriedIsPassedOver) {
    openWithBottles(kBurgerRestaurant);
    // A handle and not a reference, because this plate is destroyed in the middle of the drag.
    const Handle<Object> gone = addPlate("M").object();
    DishHolder& kept = addPlate("M");
    // Computed while the plate still exists. At x -2.5 the point is 0.5 from the plate that goes
    // and 0.7 from the one that stays, so a stale entry would win the search for the nearest.
    const Vec3 nearerTheOneThatGoes = gone->position() + Vec3(0.5f, 0, 0);
    pressAt(screenPointOf(addDragBottle(kNoRestaurant, kNoRestaurant, 1).object()));
    dragTo(worldToScreen(nearerTheOneThatGoes));
    gone->destroyNow();
    release();
    EXPECT_EQ(kept.dishCode(), "MD1");
}

TEST_F(Dressings, ADroppedPieceDressesTheNearestDishOnce) {
    openWithBottles(kBurgerRestaurant);
    DishHolder& left = addPlate("M");
    DishHolder& right = addPlate("M");
    addPlate("");
    Object& bottle = addDragBottle(kNoRestaurant, kNoRestaurant, 1).object();
    // Lands at x -1.1, which is 0.5 from the empty plate and 0.7 from the right dish. The empty
    // plate is nearer but has nothing to dress.
    drag(bottle, right.object().position() + Vec3(0.7f, 0, 0));
    // Lands at x -2.3, nearest to the right dish, which already has this dressing. The piece is
    // not passed on to the left dish 0.7 away.
    drag(bottle, right.object().position() - Vec3(0.5f, 0, 0));
    EXPECT_THAT(right.deliveryItemsContent, ElementsAre(kMainDressing1Id));
    EXPECT_EQ(left.dishCode(), "M");
}

TEST_F(Dressings, ARestaurantsOwnPieceDressesWhereItLiesAndTraysOnlyOnceCooked) {
    for (const int member : {0, 1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(member);
        openWithBottles(member);
        // The bottle keeps rule 1 throughout; the restaurant under test is the piece's.
        DragBottle& bottle = addDragBottle(1, member, 2);
        DishHolder& plate = addPlate("M");
        // Close enough for a piece that is let go at the bottle itself to reach the plate.
        plate.object().setPosition(bottle.object().position() + Vec3(0, 0.8f, 0));
        // A mere tap pulls out no piece that could dress the plate.
        tap(bottle.object());
        EXPECT_EQ(plate.dishCode(), "M");

        bottle.placeDressing();
        step(2);
        // Restaurants 1 and 3 wait for isMealCooked. In the others the dish is dressed already,
        // and the second piece below changes nothing.
        EXPECT_EQ(plate.dishCode(), member == 1 || member == 3 ? "M" : "MD2");
        plate.isMealCooked = true;
        bottle.placeDressing();
        step(2);
        EXPECT_EQ(plate.dishCode(), "MD2");
    }
}

TEST_F(Dressings, APieceDroppedOnADragPlateMakesADishThatIsThenDraggedToItsCustomer) {
    for (const int member : {kNoRestaurant, 4, 5}) {
        SCOPED_TRACE(member);
        // kNoRestaurant selects a plate rule and is no kitchen to open, so the burger kitchen
        // stands in.
        const int restaurant = member == kNoRestaurant ? kBurgerRestaurant : member;
        openWithBottles(restaurant);
        // Carries the ids of the base that the plate starts with and of the dressing dropped on
        // it.
        registerTemplate(productPath(restaurant, "MD1"), [](Object& product) {
            product.add<ProductManager>(std::vector{kMainDishBaseId, kMainDressing1Id});
        });
        const auto customer = addCustomer("1MD1");
        const Handle<Object> plate = build("Plate", [&](Object& object) {
            makeTappable(object, {0, -1, 0.1f});
            object.setTag(tags::kMainPlate);
            object.add<DragPlate>(member).addIngredient(kMainDishBaseId, "M");
        });

        // A drop 0.9 beside the plate's centre still counts as on it.
        drag(addDragBottle(kNoRestaurant, kNoRestaurant, 1).object(), plate->position() + Vec3(0.9f, 0, 0));
        EXPECT_EQ(plate->get<DragPlate>()->dishCode(), "MD1");
        drag(*plate, customer->object().position());
        EXPECT_TRUE(customer->customerOrder.empty());
    }
}

class Reveal : public BareKitchen {
protected:
    /// Plays the first seconds of a level whose stations are the dressings 1 to 4, the entree's box E and
    /// the side order S.
    void openLevel(int restaurant, int level) {
        // Which stations were already shown off has to outlive this restart, or a second visit to
        // a level would burst again.
        restart();
        prefs::SelectedRestaurant.set(restaurant);
        prefs::SelectedLevelOrg.set(level);
        bursts = 0;
        const Handle<Object> kitchen = build("Kitchen", [&](Object& root) {
            auto& reveal = root.add<EnableDressingIngredient>();
            for (const char* name : {"1", "2", "3", "4"}) {
                reveal.dressings.push_back(root.addChild(name));
            }
            reveal.ingridents = {root.addChild("E")};
            reveal.sideOrder = root.addChild("S");
            // Building a burst just raises the counter, so the count equals the number of stations
            // shown off.
            reveal.mParticles = Template("Burst", [this](Object&) { ++bursts; });
        });
        wait(4);
        shown.clear();
        for (const Handle<Object>& station : kitchen->children()) {
            // A dash keeps the place of a hidden station: "1--4E-" means that 1, 4 and E are
            // active.
            shown += station->isActive() ? station->name() : "-";
        }
    }

    std::string shown;
    int bursts = 0;
};

TEST_F(Reveal, StationsJoinAtTheirLevelsAndAreShownOffOnceInEachRestaurant) {
    // The visits depend on their order. In restaurant 0, level 2 bursts for E and level 5 for 1,
    // the repeat of level 5 gives none, and level 14 gives two, for 2 and S. Restaurant 2 then
    // starts afresh and gets five bursts at once.
    const struct {
        int restaurant, level;
        const char* shown;
        int bursts;
    } visits[] = {
        {0, 1, "---4--", 0}, {0, 2, "---4E-", 1},  {0, 5, "1--4E-", 1}, {0, 5, "1--4E-", 0},
        {0, 9, "1-34E-", 1}, {0, 14, "1234ES", 2}, {0, 1, "---4--", 0}, {2, 14, "1234ES", 5},
        {5, 0, "1---ES", 0}, {5, 2, "1-3-ES", 1},  {5, 4, "123-ES", 3}, {5, 5, "1234ES", 1},
    };
    for (const auto& visit : visits) {
        SCOPED_TRACE(testing::Message() << visit.restaurant << " " << visit.level);
        openLevel(visit.restaurant, visit.level);
        EXPECT_EQ(shown, visit.shown);
        EXPECT_EQ(bursts, visit.bursts);
    }
}

} // namespace
} // namespace zestivo
