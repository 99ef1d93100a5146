#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/templates.h"

namespace zestivo {

class CustomerController;
struct MenuCourse;

/// Anything that a dish is built on: a plate or a tray. The dish is its object's only child. Stations find
/// holders by the tag of their course: `findAllTagged<DishHolder>(tags::kMainPlate)`.
class DishHolder : public Component {
public:
    /// The ids of what has gone into the dish, which the customer compares with the order.
    std::vector<int> deliveryItemsContent;
    /// The dish is on its way to a customer or the bin, and takes neither taps nor anything more.
    bool delivered = false;

    // Only trays change these.

    /// The topping is on.
    bool isDishPreperationComplete = false;
    /// Baked, though perhaps still in its oven.
    bool isMealCooked = false;
    /// Baked and back on the counter.
    bool isMealReady = false;
    bool isMealOutOfOven = true;

    /// One that belongs to no restaurant holds the dishes of the selected one.
    int restaurant() const { return restaurant_; }

    /// Empty while the holder is.
    Handle<Object> dish() const { return object().child(0); }
    /// Such as "MD1"; empty without a dish.
    std::string_view dishCode() const;
    /// Whether there is a dish whose name contains this, such as "M" or "D1".
    bool dishHas(std::string_view part) const;

    /// Puts a copy of the template in place of the dish, if there is one, and makes it bounce.
    Object& replaceDish(const Template& next);
    /// The same with one of this restaurant's dishes, by name.
    Object& replaceDish(std::string_view name);
    /// The same, but the dish keeps its name and so its order code.
    void changeDishLook(std::string_view name);
    /// Adds an ingredient's id and shows the dish that this makes: `addIngredient(kMainDressing1Id, "MD1")`.
    Object& addIngredient(int ingredientId, std::string_view dishName);

protected:
    /// How long a dish takes to get somewhere, and how long until the holder is free again.
    struct Flight {
        float seconds;
        float goneAfter = seconds;
    };

    explicit DishHolder(int restaurant) : restaurant_(restaurant) {}

    /// The course of a finished dish; null for none, and for one that still lacks its base or its item.
    const MenuCourse* finishedCourse() const;
    bool holdsDressedDish() const;
    /// Whether the holder itself stands near enough to the bin to be emptied into it.
    bool isBesideBin() const;

    /// Offers the dish. If it is accepted it has been paid for, and must be sent over or cleared away.
    bool handTo(CustomerController& customer);
    /// When the bin is heard, on a dish's way into it.
    enum class BinSound { AtLanding, AtSettingOff };

    /// These two end with the dish cleared away.
    Routine flyToCustomer(Vec3 customerAt, Flight flight);
    Routine flyToBin(Flight flight, BinSound sound = BinSound::AtLanding);
    /// Destroys the dish and forgets its ingredients.
    void clearDish();
    /// Frees the base's place under its cap, clears the dish, and hides the holder until a box needs it.
    void leaveWithDish();
    /// Makes it a bare, cold tray again.
    void forgetMeal();

    /// A dish has arrived, been replaced or gone.
    virtual void onDishChanged() {}

private:
    Routine fly(Vec2 target, float endScale, Flight flight);

    int restaurant_;
};

} // namespace zestivo
