// The drag plates, the delivery tray, restaurant 7's pans, and the pictures of the tap plates.

#include "dishline/boxes/hand_box.h"
#include "dishline/cook_timers/pan_timer.h"
#include "dishline/cookware/pan.h"
#include "dishline/item_to_plate/cooked_item.h"
#include "dishline/item_to_plate/product_mover.h"
#include "dishline/plates/delivery_tray.h"
#include "dishline/plates/drag_plate.h"
#include "dishline/plates/tap_plate.h"
#include "engine/scene/search.h"
#include "spare_kitchen.h"

namespace zestivo {
namespace {

using testing::ElementsAre;
using Game = MainGameController;

// Adds a pan and the box that fills it. Tapping the box puts a raw item on the pan, where its
// timer changes the picture to cooked and later to burnt.
class PanKitchen : public SpareKitchen {
protected:
    void addPan(int restaurant) {
        pan = addStation<Pan>("3_1", {4, -2, 0.1f});
        // The restaurant is captured by value, because the box keeps this builder and runs it on
        // taps after addPan has returned.
        itemBox = addBox<DragPlateBox>(kCookedMainItemId, pan->object(), [restaurant](Object& item) {
            makeTappable(item, {0, 0, -0.1f}, "raw");
            PanTimer& timer = item.add<PanTimer>(restaurant);
            timer.dishID = kCookedMainItemId;
            timer.cookedLook = loadSprite("cooked");
            timer.burntLook = loadSprite("burnt");
            item.add<CookedItem>(restaurant);
        });
    }

    Handle<Pan> pan;
    Handle<Object> itemBox;
    // Not set by addPan; a fixture that needs a base box adds its own.
    Handle<Object> baseBox;
};

TEST_F(PanKitchen, RestaurantSevenCooksPlatesServesAndBurns) {
    openWithMenu(7);
    addPan(7);
    TapPlate& plate = addStation<PlateTapHandler_7>("1_1", kCounter);
    plate.object().setTag(tags::kMainPlate);
    tap(addBox<MainIngredientsHandler_6>(kMainDishBaseId, plate.object()));
    const auto customer = addCustomer("1M");

    tap(*itemBox);
    // The two waits close in on the cooking time: at 7.8 seconds a tap leaves the raw item on the
    // pan, and at 8.1 the item can go to the plate and be served.
    wait(7.8f);
    tap(pan->object());
    EXPECT_EQ(lookOf(*pan->object().child(0)), "raw");
    wait(0.3f);
    tap(pan->object());
    tap(plate.object());
    EXPECT_TRUE(customer->customerOrder.empty());

    tap(*itemBox);
    // Burning is bracketed in the same way, between 12.8 and 13.1 seconds on the pan.
    wait(12.8f);
    EXPECT_EQ(lookOf(*pan->object().child(0)), "cooked");
    wait(0.3f);
    EXPECT_EQ(lookOf(*pan->object().child(0)), "burnt");
    tap(pan->object());
    EXPECT_TRUE(pan->isCookingWareEmpty());
    // A tap on the burnt item counts it once as burned and once as trashed.
    EXPECT_THAT((std::array{prefs::BurnedDishes.get(), prefs::TrashedDishes.get()}), ElementsAre(1, 1));
    // Covers both rounds: neither the served dish nor the burnt item may still count as in play,
    // or the boxes' caps would fill up.
    EXPECT_EQ(inPlay(kMainDishBaseId) + inPlay(kCookedMainItemId), 0);
}

using TapPlates = SpareKitchen;

TEST_F(TapPlates, ShowTheirOwnPictureAsTheirRestaurantWantsOnceTheServedDishHasFlown) {
    const struct {
        int member;
        const char* dish;
        std::vector<int> ids;
        // Whether the plate's own picture shows without a dish; with a dish it is the opposite.
        // The donut plate, for one, shows its picture only under a dish.
        bool isShownEmpty;
        float secondsUntilFree;
    } cases[] = {
        {kBistroRestaurant, "M", {kMainDishBaseId, kCookedMainItemId}, true, 0.4f},
        {kBreakfastRestaurant, "C", {kCookieId}, true, 0.7f},
        {kDonutRestaurant, "M", {kMainDishBaseId, kCookedMainItemId}, false, 0.4f},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.member);
        openWithMenu(each.member);
        TapPlate& plate = addStation<TapPlate>("1_1", kCounter, each.member);
        plate.plateMesh = plate.object().get<Renderer>();
        plate.deliveryItemsContent = each.ids;
        plate.replaceDish(each.dish);
        EXPECT_EQ(plate.plateMesh->isEnabled(), !each.isShownEmpty);

        const auto customer = addCustomer(std::string("1") + each.dish);
        tap(plate.object());
        // The order is settled at the tap, while the dish stays on the plate until its flight is
        // over.
        EXPECT_TRUE(customer->customerOrder.empty());
        // Looks 0.05 seconds before and after the expected moment: for 0.4, the dish is still
        // there at 0.35 and gone at 0.45.
        wait(each.secondsUntilFree - 0.05f);
        EXPECT_TRUE(plate.dish());
        wait(0.1f);
        EXPECT_FALSE(plate.dish());
        EXPECT_EQ(plate.plateMesh->isEnabled(), each.isShownEmpty);
    }
}

// A test makes a dish, carries the plate somewhere and then asks for one of two outcomes:
// isHomeWith, if the plate came back with its dish, or hasLeft, if the dish was taken.
class DragPlates : public PanKitchen {
protected:
    // Burger plates are left out, because they act from where they stand and not from where they
    // are dropped.
    static constexpr int kCarriedMembers[] = {kNoRestaurant, 2, 4, 5, 6};

    // isHomeWith compares with kCounter, so it cannot be used after opening with another place.
    void openWithPlate(int member, Vec3 at = kCounter) {
        openWithMenu(member);
        // Lets makeDish tap the pan straight after filling it, with no wait for cooking.
        prefs::isFastCookingSelected.set(true);
        addPan(kBurgerRestaurant);
        plate = addStation<DragPlate>("1_1", at, member);
        plate->object().setTag(tags::kMainPlate);
        // An empty plate is inactive, which is also the state that hasLeft expects after a dish
        // has gone.
        plate->object().setActive(false);
        baseBox = addBox<DragPlateBox>(kMainDishBaseId, plate->object());
    }

    // The base has to be on the plate before the pan is tapped, since that tap moves the cooked
    // item onto it.
    void makeDish() {
        tap(*baseBox);
        tap(*itemBox);
        tap(pan->object());
        ASSERT_EQ(plate->dishCode(), "M");
    }

    void dress() { plate->addIngredient(kMainDressing1Id, "MD1"); }
    void carryTo(Vec3 place) { drag(plate->object(), place); }

    bool isHomeWith(std::string_view dish) const {
        const Object& object = plate->object();
        return object.position() == kCounter && object.tag() == tags::kMainPlate && plate->dishCode() == dish;
    }

    // The base must also be out of play, so that its box can supply the next dish.
    bool hasLeft() const {
        return !plate->object().isActive() && !plate->dish() && plate->deliveryItemsContent.empty() &&
               inPlay(kMainDishBaseId) == 0;
    }

    Handle<DragPlate> plate;
};

TEST_F(DragPlates, ComeBackFromNothingAndFromARefusalAndLeaveWithAnAcceptedDish) {
    for (const int member : kCarriedMembers) {
        SCOPED_TRACE(member);
        openWithPlate(member);
        makeDish();
        carryTo(kNowhere);
        EXPECT_TRUE(isHomeWith("M"));

        const auto hungry = addCustomer("2M");
        const auto thirsty = addCustomer("1D");
        carryTo(thirsty->object().position());
        EXPECT_TRUE(isHomeWith("M"));

        // The order "2M" shrinks to one entry and then to none. Making a dish after each serving
        // shows that the plate can be used again.
        for (const std::size_t stillWanted : {1U, 0U}) {
            carryTo(hungry->object().position());
            EXPECT_EQ(hungry->customerOrder.size(), stillWanted);
            EXPECT_TRUE(hasLeft());
            makeDish();
            EXPECT_TRUE(isHomeWith("M"));
        }
    }
}

TEST_F(DragPlates, BetweenTwoCustomersGoToTheLaterAndAfterTheLevelToNobody) {
    openWithPlate(kIndianRestaurant);
    const auto first = addCustomer("1M");
    const auto second = addCustomer("1M");
    makeDish();
    // The drop point is equally far from both customers, so the one added later is the one served.
    carryTo((first->object().position() + second->object().position()) / 2.f);
    EXPECT_TRUE(second->customerOrder.empty());

    makeDish();
    prefs::isgameOver.set(true);
    carryTo(first->object().position());
    EXPECT_THAT(first->customerOrder, ElementsAre("M"));
}

TEST_F(DragPlates, OfARestaurantBinOnlyADressedDishAndNotInTheTutorial) {
    for (const int member : {2, 4, 5, 6}) {
        SCOPED_TRACE(member);
        openWithPlate(member);
        makeDish();
        carryTo(bin);
        EXPECT_TRUE(isHomeWith("M"));

        dress();
        // At 1.1 from the bin even a dressed dish is out of reach, while 0.95 below is close
        // enough. The plate is then taken right onto the bin during the tutorial, and must come
        // home from both trips.
        carryTo(bin + Vec3(1.1f, 0, 0));
        tutorial->ShowTut(1);
        carryTo(bin);
        EXPECT_TRUE(isHomeWith("MD1"));

        tutorial->DisableAll();
        // Forgets earlier sounds, so that the count below belongs to this throw alone.
        speaker.played.clear();
        carryTo(bin + Vec3(0.95f, 0, 0));
        EXPECT_TRUE(hasLeft());
        EXPECT_EQ(timesHeard("bin"), 1);
    }
}

TEST_F(DragPlates, OfNoRestaurantSilentlyBinAnyFinishedDishThatTheBinNotices) {
    openWithPlate(kNoRestaurant);
    tap(*baseBox);
    carryTo(bin);
    EXPECT_TRUE(plate->dish()) << "a bare base stays";

    // The bare base is still on the plate, and tapping its box again does no harm: the dish comes
    // out as "M".
    makeDish();
    // This plate is binned from 1.5 away, where the restaurants' plates already miss at 1.1.
    carryTo(bin + Vec3(1.5f, 0, 0));
    EXPECT_TRUE(hasLeft());
    EXPECT_FALSE(TrashBin::find()->isCloseEnoughToTrashbin);
    EXPECT_EQ(timesHeard("bin") + prefs::TrashedDishes.get(), 0);
}

TEST_F(DragPlates, OfRestaurantZeroActWhereTheyStand) {
    openWithPlate(kBurgerRestaurant, {-5, 1, 0});
    const auto near = addCustomer("1M");
    const auto far = addCustomer("1M");
    makeDish();
    carryTo(far->object().position());
    // The plate was let go over the far customer, yet the one beside its home was served.
    EXPECT_TRUE(near->customerOrder.empty());

    // Puts the bin 1 below the plate's home, so the dish is binned although it is let go over
    // nothing.
    TrashBin::find()->object().setPosition({-5, 0, 0});
    makeDish();
    dress();
    carryTo(kNowhere);
    EXPECT_TRUE(hasLeft());
}

TEST_F(DragPlates, WithoutADishAreNotPickedUp) {
    openWithPlate(kNoRestaurant);
    // Made active by hand, so that the missing dish, and not an inactive object, is what prevents
    // the drag.
    plate->object().setActive(true);
    pressAt(screenPointOf(plate->object()));
    EXPECT_FALSE(plate->plateDragged());
}

// Ingredients are dragged from two boxes onto a tray, which is then carried to a customer or the
// bin. The game controller keeps the tray's content in static members, and isEmpty compares these
// with the tray's children.
class DeliveryQueue : public SpareKitchen {
protected:
    void SetUp() override {
        openWithMenu(kNoRestaurant);
        tray = addStation<PlateController>("Tray", kCounter).object();
        tray->setTag(tags::kDeliveryTray);
        tray->add<AudioSource>();
        tray->get<PlateController>()->trashSfx = loadSound("dump");
        buns = addHandBox(kMainDishBaseId);
        patties = addHandBox(kCookedMainItemId);
    }

    HandBox& addHandBox(int id) {
        // The id spaces the boxes out: ids 1 and 3 put them at x = 2 and x = 6.
        HandBox& box = addStation<IngredientsController>("Box", {2 * id, -4, 0});
        box.ingredient = Template("Item", [id](Object& item) { item.add<ProductMover>().factoryID = id; });
        box.whenLetGo = [](Object& item) { item.get<ProductMover>()->placeOnTray(); };
        return box;
    }

    void stack(Handle<HandBox> box) { drag(box->object(), kCounter); }

    void carryTo(Vec3 place) {
        // A tray that has just come back cannot be picked up at once, so without this wait a
        // second carry would do nothing.
        wait(0.3f);
        drag(*tray, place);
        // The tray itself returns at full opacity whether its content was taken, refused or kept.
        EXPECT_EQ(tray->position(), kCounter);
        EXPECT_EQ(tray->get<Renderer>()->color.a, 1);
    }

    bool isEmpty() const {
        return Game::deliveryQueueItems == 0 && Game::deliveryQueueItemsContent->empty() &&
               tray->childCount() == 0;
    }

    Handle<Object> tray;
    Handle<HandBox> buns;
    Handle<HandBox> patties;
};

TEST_F(DeliveryQueue, TakesUpToFourIngredientsThatAreDroppedOnIt) {
    const auto customer = addCustomer("1M");
    for (const Vec3 miss : {kNowhere, bin, customer->object().position()}) {
        drag(buns->object(), miss);
    }
    EXPECT_TRUE(isEmpty());
    // An ingredient that misses the tray is destroyed, so no loose one is left in the scene.
    EXPECT_FALSE(findComponent<ProductMover>());
    EXPECT_THAT(customer->customerOrder, ElementsAre("M"));
    EXPECT_EQ(timesHeard("bin") + timesHeard("dump"), 0);
    EXPECT_FALSE(TrashBin::find()->isCloseEnoughToTrashbin);

    // Five are dropped, but the fifth finds the tray full and is not added.
    for (const Handle<HandBox>& box : {buns, patties, patties, buns, patties}) {
        stack(box);
    }
    EXPECT_THAT(*Game::deliveryQueueItemsContent, ElementsAre(1, 3, 3, 1));
    EXPECT_EQ(tray->childCount(), 4);
}

TEST_F(DeliveryQueue, IsKeptOverNothingAndGoneAfterACustomerOrTheBin) {
    const auto customer = addCustomer("1M");
    stack(buns);
    carryTo(kNowhere);
    EXPECT_FALSE(isEmpty());
    carryTo(customer->object().position());
    EXPECT_TRUE(isEmpty()) << "even though it was refused";

    stack(buns);
    carryTo(bin);
    EXPECT_TRUE(isEmpty());
    EXPECT_EQ(timesHeard("dump"), 1);

    // Stacked in the reverse order of the recipe, and still accepted as "M".
    stack(patties);
    stack(buns);
    carryTo(customer->object().position());
    EXPECT_TRUE(customer->customerOrder.empty());
    EXPECT_EQ(timesHeard("dump"), 1);
}

TEST_F(DeliveryQueue, StaysPutWhenEmptyJustBackOrCrossedWithAnIngredient) {
    // A tray fades while it is held, so its opacity must be read before the release.
    const auto isPickedUp = [&] {
        pressAt(screenPointOf(*tray));
        const bool isFaded = tray->get<Renderer>()->color.a < 1;
        release();
        return isFaded;
    };
    EXPECT_FALSE(isPickedUp());
    stack(buns);
    EXPECT_TRUE(isPickedUp());
    EXPECT_FALSE(isPickedUp());

    // Long enough for the tray to be free again, so that only the ingredient in hand keeps it from
    // moving.
    wait(0.3f);
    pressAt(screenPointOf(buns->object()));
    dragTo(screenPointOf(*tray));
    dragTo(worldToScreen(kNowhere));
    EXPECT_TRUE(IngredientsController::itemIsInHand());
    EXPECT_EQ(tray->position(), kCounter);
}

TEST_F(DeliveryQueue, ALooseIngredientGoesToEveryPressAndJoinsNothingByItself) {
    // Without this hook nothing puts the ingredient on the tray, so it stays loose in the scene.
    buns->whenLetGo = nullptr;
    stack(buns);
    EXPECT_TRUE(isEmpty());
    const Handle<ProductMover> loose = findComponent<ProductMover>();
    loose->tintTray();
    EXPECT_LT(tray->get<Renderer>()->color.r, 1);

    // A press anywhere brings the loose ingredient there. Once it is away from the tray, tintTray
    // restores the full colour.
    tapAt(worldToScreen(kNowhere));
    EXPECT_LT(distanceInPicture(loose->object(), kNowhere), 0.01f);
    loose->tintTray();
    EXPECT_EQ(tray->get<Renderer>()->color.r, 1);
}

} // namespace
} // namespace zestivo
