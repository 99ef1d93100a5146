#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/object.h"

namespace zestivo {

class Cookware;
class CustomerController;
class DishHolder;
class DressingBottle;
class IngredientBox;
class SideOrder;
class SideOrderCooker;

/// The dressings of a dish or an order code, a bit for each: "MD1D2" is 0b11.
unsigned dressingsOf(std::string_view code);

/// One course's stations, bought or not. The breakfast kitchen has one course, and no box of bases.
struct CourseStations {
    /// The letter that its order codes begin with.
    char letter;
    Handle<IngredientBox> baseBox;
    Handle<IngredientBox> itemBox;
    std::vector<Handle<DishHolder>> plates;
    /// None where the dish is baked on its tray.
    std::vector<Handle<Cookware>> pans;
    /// By dressing, from D1.
    std::vector<Handle<DressingBottle>> bottles;
};

/// How far a plate's dish is, in the order in which a dish goes through these.
enum class PlateStage { Empty, HalfMade, Raw, Baking, Baked, Ready, Burnt, Leaving };
enum class PanStage { Empty, Cooking, Cooked, Burnt };

/// One unit of a seated customer's order.
struct Want {
    std::string code;
    Handle<CustomerController> customer;
};

/// The running level's kitchen as a player sees it who takes some time to notice things.
class KitchenView {
public:
    explicit KitchenView(double noticeSeconds = 0);

    /// Takes in what has changed. Delays count from the first look at which a thing was so.
    void look();

    /// The longest waiting come first.
    const std::vector<Want>& wants() const { return wants_; }
    PlateStage stageOf(const DishHolder& plate) const;
    PanStage stageOf(const Cookware& pan) const;
    /// The full cups, and the side orders that have finished cooking.
    std::vector<Handle<Object>> readyDrinks() const;
    std::vector<Handle<SideOrder>> cookedSideOrders() const;

    std::vector<CourseStations> courses;
    /// Empty in a kitchen that has none.
    Handle<SideOrderCooker> sideCooker;
    Handle<Object> sideTopping;

private:
    void findStations(Object& object);
    void follow(const Tracked& thing, bool isWorthNoticing);
    bool hasNoticed(const Tracked& thing) const;

    double noticeSeconds_;
    std::vector<Handle<Object>> cups_;
    std::vector<Want> wants_;
    /// By serial, the game time since which a thing has been worth noticing.
    std::unordered_map<std::uint64_t, double> since_;
};

} // namespace zestivo
