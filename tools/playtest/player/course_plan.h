#pragma once

#include "playtest/player/chores.h"
#include "playtest/player/kitchen_view.h"

namespace zestivo {

/// Which dish of one course is meant for which order, as things stand, and the chores that follow from that.
class CoursePlan {
public:
    CoursePlan(const KitchenView& kitchen, const CourseStations& course);

    /// The dishes, made or on the way, that nobody has ordered and that could still become any order.
    int spareDishes() const;
    /// Serves or dresses the dish that is meant for this want, if there is one.
    void workOn(const Want& want, Chores& chores) const;
    void keepCooking(bool mayStartSpare, Chores& chores) const;

private:
    struct Plate {
        Handle<DishHolder> holder;
        PlateStage stage;
        unsigned dressings;
        const Want* meantFor = nullptr;

        bool holdsDish() const { return stage >= PlateStage::Raw && stage <= PlateStage::Ready; }
    };

    void assign(const Want& want);
    bool canBecome(const Plate& plate, unsigned dressings) const;
    bool takesDressings(const Plate& plate) const;
    void dress(const Plate& plate, Chores& chores) const;
    void tendPans(Chores& chores) const;
    void tendTray(const Plate& tray, Chores& chores) const;
    void makeRoom(Chores& chores) const;
    void startDish(Urgency urgency, Chores& chores) const;

    bool usesTrays() const { return course_.pans.empty(); }
    int count(PlateStage stage) const;
    int count(PanStage stage) const;
    /// Dishes that have been started and are not yet on a plate as a whole.
    int underWay() const;
    /// Plates that those, and more, could end up on.
    int freePlates() const;

    const KitchenView& kitchen_;
    const CourseStations& course_;
    /// The cooked item goes onto the plate first, and the base finishes the dish.
    bool baseComesLast_;
    std::vector<Plate> plates_;
    /// Orders that no plate is meant for.
    int unmet_ = 0;
};

} // namespace zestivo
