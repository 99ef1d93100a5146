#include "level/popups/show_burn_msg.h"

#include <array>

#include "data/shared_preferences.h"
#include "engine/core/clock.h"
#include "engine/display/camera.h"
#include "level/main_game_controller.h"
#include "level/popups/stand_aside.h"

namespace zestivo {
namespace {

struct Spot {
    int restaurant;
    std::string_view slotCode;
    Vec2 world;
};

constexpr std::array<Spot, 18> kSpots{{
    {kBurgerRestaurant, "3_1", {6.46f, -2.55f}},
    {kBurgerRestaurant, "3_2", {5.74f, -1.57f}},
    {kBurgerRestaurant, "3_3", {5.24f, -0.65f}},
    {kBurgerRestaurant, "4_1", {4.13f, -2.726f}},
    {kBurgerRestaurant, "4_2", {3.89f, -1.696f}},
    {kBurgerRestaurant, "4_3", {3.174f, -0.581f}},
    {kFishRestaurant, "3_1", {3.96f, -2.16f}},
    {kFishRestaurant, "3_2", {3.67f, -0.933f}},
    {kFishRestaurant, "3_3", {3.133f, 0.595f}},
    {kFishRestaurant, "4_1", {6.3f, -2.072f}},
    {kFishRestaurant, "4_2", {5.688f, -0.737f}},
    {kFishRestaurant, "4_3", {5.377f, 0.384f}},
    {kPizzaRestaurant, "1_1", {7.79f, -1.27f}},
    {kPizzaRestaurant, "1_2", {7.55f, -2.7f}},
    {kPizzaRestaurant, "1_3", {7.79f, -4.2f}},
    {kPizzaRestaurant, "2_1", {-6.76f, 0.03f}},
    {kPizzaRestaurant, "2_2", {-6.77f, -1.48f}},
    {kPizzaRestaurant, "2_3", {-6.85f, -2.88f}},
}};

std::optional<Vec2> tabledSpot(int restaurant, std::string_view dishName) {
    for (const Spot& spot : kSpots) {
        if (spot.restaurant == restaurant && dishName.find(spot.slotCode) != std::string_view::npos) {
            return spot.world;
        }
    }
    return std::nullopt;
}

} // namespace

void ShowBurnMsg::onWake() {
    Instance = *this;
}

void ShowBurnMsg::reportBurnt(const Object& item) {
    if (Instance) {
        Instance->ShowMessage(item.name(), Vec2(item.position()));
    }
}

void ShowBurnMsg::ShowMessage(std::string_view dishName, std::optional<Vec2> burntAt) {
    if (!MainGameController::Instance->offerContinue(MainGameController::GameOverReason::BURN)) {
        return;
    }
    const std::optional<Vec2> tabled = tabledSpot(SharedPreferences::SelectedRestaurant.get(), dishName);
    if (tabled || burntAt) {
        aimAt(tabled ? *tabled : *burntAt);
    }
    burnBlack->setActive(true);
}

void ShowBurnMsg::aimAt(Vec2 world) {
    burnBlack->setPosition({worldToScreen({world, 0}), 0});
    standAside(*BurnMessage, world.x);
}

void ShowBurnMsg::HideBurnMessage() {
    setTimeScale(1);
    burnBlack->setActive(false);
    BurnMessage->setActive(false);
}

} // namespace zestivo
