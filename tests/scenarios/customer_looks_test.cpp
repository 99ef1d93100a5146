/*
 * Follows what a customer shows and says while waiting, being served or leaving. The fixture opens
 * a kitchen with chosen targets and hands over the first seated customer, and the tests then step
 * the game until a state appears and compare face, patience bar, spotlight and sounds. One test
 * instead walks through all the orders of all the kitchens and measures how the products are laid
 * out in the bubble. Handles are checked for emptiness to see that a customer has really gone.
 */
#include <glm/geometric.hpp>
#include <utility>

#include "common/choice.h"
#include "common/tags.h"
#include "data/game_data.h"
#include "engine/display/camera.h"
#include "engine/scene/search.h"
#include "level/customers/customer_sounds_manager.h"
#include "level/customers/patience_bar.h"
#include "level/main_game_controller.h"
#include "level/serving/customer_choice.h"
#include "level/targets/target_handler.h"
#include "support/scenario.h"
#include "support/world_steps.h"

namespace zestivo {
namespace {

class CustomerLooks : public Scenario {
protected:
    /// Opens the kitchen and waits until its first customer has settled.
    Handle<CustomerController> firstGuestOf(int restaurant, const LevelTargets& targets) {
        // The choice of restaurant, its stored copy and the targets are all set before loadScene,
        // so that the kitchen starts with them.
        skipStoryAndLessons();
        Choice::selectedRestaurant = restaurant;
        SharedPreferences::SelectedRestaurant.set(restaurant);
        TargetHandler::set(targets);
        loadScene(sceneNameOf(restaurant));
        step(2);
        EXPECT_TRUE(
            stepUntil([] { return static_cast<bool>(lastCustomerWith(&CustomerController::isOnSeat)); }));
        // Being on the seat is not yet enough; the extra half second lets the arrival finish
        // before a test looks at the customer.
        stepSeconds(0.5);
        return presentCustomers().at(0);
    }
};

/// Where a product is drawn, in pixels from the centre of its bubble.
Rect areaInBubble(const Object& product, const Object& bubble) {
    const Space world = product.worldSpace();
    // The lengths of the x and z axes carry the scale along the sides of the mesh, so parent
    // scaling is included in the size.
    const Vec2 size = Vec2(glm::length(world.x), glm::length(world.z)) * MeshRenderer::kSide;
    return Rect::around(Vec2(world.origin - bubble.position()) * kPixelsPerUnit, size * kPixelsPerUnit);
}

CustomerSoundsManager& voiceOf(const CustomerController& customer) {
    return *customer.object().getInChildren<CustomerSoundsManager>();
}

bool showsFace(const CustomerController& customer, std::string_view mood) {
    // Only the end of the sprite's path is compared, so the same mood name works whatever the
    // customer's own folder or prefix is.
    return customer.object().find("Figure")->get<SpriteRenderer>()->sprite.path().ends_with(mood);
}

TEST_F(CustomerLooks, EveryOrderOfEveryKitchenFitsItsBubble) {
    const Rect inside{{-64, -104}, {54, 106}};
    for (const RestaurantInfo& restaurant : kRestaurants) {
        const Handle<CustomerController> guest = firstGuestOf(restaurant.number, {.coins = 999});
        const Object& bubble = *guest->object().find("Bubble");
        for (int level = 0; level < restaurant.levelCount; ++level) {
            for (const std::string_view order : GameData::ordersOf(restaurant.number, level)) {
                guest->setOrder(order);
                // Starts empty for each order, so that products are compared only with others in
                // the same bubble.
                std::vector<Rect> drawn;
                for (const Handle<Object>& product : bubble.find("Content/Products")->children()) {
                    const Rect area = areaInBubble(*product, bubble);
                    // The area is an upright rectangle, so two opposite corners inside the bounds
                    // mean that all of it is inside.
                    ASSERT_TRUE(inside.contains(area.min) && inside.contains(area.max)) << order;
                    // Fitting by shrinking is not enough: the longer side must stay above 60
                    // pixels.
                    ASSERT_GT(std::max(area.size().x, area.size().y), 60) << order;
                    ASSERT_TRUE(std::ranges::none_of(drawn, [&](Rect other) { return other.overlaps(area); }))
                        << order;
                    drawn.push_back(area);
                }
                // A product that was not drawn would pass the loop unnoticed, so the number drawn
                // is compared with the order.
                ASSERT_EQ(drawn.size(), guest->customerOrder.size()) << order;
            }
        }
    }
}

TEST_F(CustomerLooks, FaceBarAndSpotlightFollowTheWait) {
    const Handle<CustomerController> guest = firstGuestOf(kBreakfastRestaurant, {.nlc = 0, .likes = 9});
    const PatienceBar& bar = *guest->patienceBar;
    EXPECT_TRUE(showsFace(*guest, "happy"));
    EXPECT_EQ(bar.patienceBarFG->color, bar.calm);
    EXPECT_TRUE(bar.LikeIconOnPatienceBar->isActive());
    EXPECT_TRUE(stepUntil([&] { return showsFace(*guest, "blink"); }, 5));
    // Seeing the happy face again after the blink proves that the looks cycle instead of stopping
    // at the last one.
    EXPECT_TRUE(stepUntil([&] { return showsFace(*guest, "happy"); }, 5)) << "the looks go round";

    const Sound sigh = voiceOf(*guest).impatient;
    ASSERT_TRUE(stepUntil([&] { return showsFace(*guest, "sad"); }));
    // The face is what ended the wait; one more step gives the bar and the sigh time to follow it.
    step();
    EXPECT_EQ(speaker().timesPlayed(sigh.path()), 1);
    EXPECT_NEAR(bar.fullness(), CustomerController::kImpatientShare, 0.01);
    EXPECT_EQ(bar.patienceBarFG->color, bar.uneasy);
    EXPECT_FALSE(bar.LikeIconOnPatienceBar->isActive());

    ASSERT_TRUE(stepUntil([&] { return guest->isLeaving; }));
    step();
    EXPECT_TRUE(showsFace(*guest, "angry"));
    EXPECT_TRUE(guest->BlackImg->isActive());
    // Gives exactly the price of the first continue, so that the button can be paid for.
    SharedPreferences::diamondsCount.set(GameData::gemsToContinueFirstTime);
    pressWhenReady("LeavingMsg/Bg/Continue");
    step();
    EXPECT_FALSE(guest->BlackImg->isActive());
    EXPECT_TRUE(stepUntil([&] { return !guest; }));
}

TEST_F(CustomerLooks, AnImpatientSighThatCannotStartIsTriedAgainUntilItIsHeard) {
    const Handle<CustomerController> guest = firstGuestOf(kBreakfastRestaurant, {.nlc = 0, .likes = 9});
    CustomerSoundsManager& voice = voiceOf(*guest);
    // Takes the sigh out and leaves an empty sound in its place, so the customer turns impatient
    // with nothing to play.
    const Sound sigh = std::exchange(voice.impatient, Sound());
    ASSERT_TRUE(stepUntil([&] { return guest->isImpatient(); }));
    step(3);

    voice.impatient = sigh;
    step();
    // The customer was already impatient before the sound returned, so this play can only come
    // from a repeated attempt.
    EXPECT_EQ(speaker().timesPlayed(sigh.path()), 1);
    step(60);
    EXPECT_EQ(speaker().timesPlayed(sigh.path()), 1) << "once heard, it is not said again";
}

TEST_F(CustomerLooks, CandiesRainWhileTheBoosterLastsAndAServedGuestIsDelighted) {
    const Handle<CustomerController> guest = firstGuestOf(kBreakfastRestaurant, {.likes = 9});
    MainGameController::Instance->StartCandies();
    stepSeconds(3);
    EXPECT_GT(countTagged(tags::kFallingCandy), 0);
    stepSeconds(7.5);
    // At 10.5 seconds after the start, the rain has ended and the last candies have gone too.
    EXPECT_EQ(countTagged(tags::kFallingCandy), 0);

    // The order is cut down to a single drink, so one delivery completes it.
    guest->setOrder("1D");
    guest->receiveDrinkOrder();
    step();
    EXPECT_TRUE(showsFace(*guest, "delighted"));
    EXPECT_TRUE(guest->correctOrder->isActive());
    EXPECT_TRUE(stepUntil([&] { return !guest; }));
}

} // namespace
} // namespace zestivo
