/*
 * Gives level tests a running level that needs no kitchen or art. Opening one stores the chosen
 * restaurant, level and targets, then loads a newly built scene whose controller starts from them.
 * Tests then step frames until a customer sits or a panel opens, serve through calls on the
 * customer, and read the outcome from the controller. Serving and product registration draw on the
 * same recipe table, so a dish served here matches the one registered.
 */
#pragma once

#include "common/choice.h"
#include "common/tags.h"
#include "common/tutorial_gate.h"
#include "data/game_data.h"
#include "data/product_manager.h"
#include "data/shared_preferences.h"
#include "engine/core/clock.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"
#include "level/controller/panels.h"
#include "level/customers/orders.h"
#include "level/main_game_controller.h"
#include "level/serving/customer_choice.h"
#include "level/targets/target_handler.h"
#include "support/engine_test.h"

namespace zestivo {

namespace prefs = SharedPreferences;

/// A level without a kitchen or any looks: a controller, empty panels, and customers who are served by calls.
class BareLevel : public EngineTest {
protected:
    using Game = MainGameController;
    using Customer = Handle<CustomerController>;

    static constexpr int kTwoStarScore = 60;
    static constexpr int kThreeStarScore = 90;

    /// Loads the level in place of whatever is running.
    void open(int restaurant, int level, const LevelTargets& targets) {
        // The controller works from these values once it runs, so they are stored before the scene
        // is loaded.
        Choice::selectedRestaurant = restaurant;
        prefs::SelectedRestaurant.set(restaurant);
        prefs::SelectedLevelOrg.set(level);
        prefs::SelectedLevel.set(globalLevelOf(restaurant, level));
        // Keeps the pause lesson from slowing customers; a test of that lesson clears the flag
        // after open.
        prefs::isPauseTutCompleted.set(true);
        TargetHandler::set(targets);
        Game::gameTimer =
            targets.time == kNoTarget ? GameData::UnlimitedTime : static_cast<float>(targets.time);
        // Both score tables get the same row, so 59 points earn one star, 60 two and 90 three
        // whichever table the restaurant uses.
        GameData::StarsScore[level] = GameData::StarsScoreRes05[level] = {1, kTwoStarScore, kThreeStarScore};
        GameData::RequiredStarsForMedal[level] = 2;
        for (const auto& [code, ids] : kRecipes) {
            registerTemplate(productPath(restaurant, code),
                             [ids = ids](Object& dish) { dish.add<ProductManager>(ids); });
        }
        // Each opening gets a scene name of its own, so a test can open several levels in turn
        // without registering a name twice.
        const std::string scene = "Level" + std::to_string(++scenes_);
        registerScene(scene, [restaurant](Object& root) { buildLevel(root, restaurant); });
        loadScene(scene);
        step(2);
    }

    // Counts frames and not scene time, so it works while the time scale is 0. A condition already
    // met runs no frame, and one met in the last frame still counts.
    template <class Condition>
    [[nodiscard]] bool waitFor(Condition isMet, int mostSeconds = 30) {
        for (int frame = 0; frame < mostSeconds * kFramesPerSecond && !isMet(); ++frame) {
            step();
        }
        return isMet();
    }

    /// Waits until somebody sits; empty if nobody comes.
    Customer seatedCustomer() {
        const auto seated = [] { return lastCustomerWith(&CustomerController::isOnSeat); };
        return waitFor([&] { return static_cast<bool>(seated()); }) ? seated() : nullptr;
    }

    static void serveAll(const Customer& customer) {
        // Serving takes codes out of customerOrder, so the loop runs over a copy. The ids are
        // copied too, as receiveOrder empties the plate it accepts.
        for (const std::string& code : std::vector(customer->customerOrder)) {
            if (code == kDrinkCode) {
                EXPECT_TRUE(customer->receiveDrinkOrder());
            } else if (code == kSideOrderCode) {
                EXPECT_TRUE(customer->receiveSideOrder());
            } else {
                std::vector<int> ids = kRecipes.at(code);
                EXPECT_TRUE(customer->receiveOrder(ids)) << code;
            }
        }
    }

    static Game& game() { return **Game::Instance; }
    static bool isOpen(std::string_view panel) { return game().panel(panel)->isActive(); }
    [[nodiscard]] bool waitForPanel(std::string_view panel, int mostSeconds = 30) {
        return waitFor([panel] { return isOpen(panel); }, mostSeconds);
    }
    static int customersPresent() { return static_cast<int>(presentCustomers().size()); }

private:
    // Ids are in ascending order, the order receiveOrder sorts a plate into. Drinks and side
    // orders are absent because they have receive calls of their own.
    static inline const std::map<std::string, std::vector<int>> kRecipes{
        {"M", {1, 3}},   {"MD1", {1, 3, 5}},   {"MD2", {1, 3, 6}},  {"MD1D2", {1, 3, 5, 6}},
        {"A", {2, 4}},   {"AD1", {2, 4, 7}},   {"C", {2}},          {"CD1", {2, 3}},
        {"CD3", {2, 5}}, {"CD1D2", {2, 3, 4}}, {"CD3D4", {2, 5, 6}}};

    static void buildLevel(Object& root, int restaurant) {
        Game& controller = root.addChild("GameController").add<Game>();
        controller.canvas = addCanvas(root, "Canvas");
        controller.pauseBtn = controller.canvas->addChild("Pause");
        for (const std::string_view panel :
             {panels::kWin, panels::kLose, panels::kLostCustomerOffer, panels::kTrashOffer,
              panels::kBurnOffer, panels::kAddTimeOffer, panels::kMoreCustomersOffer, panels::kBuyBoosters,
              panels::kBuyGems}) {
            // Panels start closed, so an active one has been opened since the level was built.
            controller.canvas->addChild(std::string(panel)).setActive(false);
        }
        for (int seat = 0; seat < kSeatCount; ++seat) {
            controller.seatPositions[seat] = {-6 + 4 * seat, 2, 0};
            controller.CollectableCoins[seat] = root.addChild("Coins");
            controller.CollectableCoins[seat]->setActive(false);
        }
        controller.customers = {Template("Guest", [](Object& guest) {
            guest.setTag(tags::kCustomer);
            guest.add<CustomerController>();
        })};
        root.addChild("Tutorial").add<TutorialGate>(restaurant);
    }

    int scenes_ = 0;
};

} // namespace zestivo
