/*
 * Picks the stored count that a booster label shows. The same booster name can stand for two
 * different counts, so onWake() first finds out whether the label sits among the side boosters.
 */
#include "level/hud/counter.h"

#include "data/shared_preferences.h"

namespace zestivo {
namespace {

constexpr int kStepsBelowPanel = 3;

} // namespace

void Counter::onWake() {
    Handle<Object> ancestor = object();
    // The climb stops early where there is no parent, and the label then counts as standing
    // outside the side panel.
    for (int step = 0; ancestor && step < kStepsBelowPanel; ++step) {
        ancestor = ancestor->parent();
    }
    issideBooster_ = ancestor && ancestor->name() == "SideBoosters";
}

std::optional<int> Counter::count() const {
    using namespace SharedPreferences;
    if (BoosterName == "Booster01") {
        return b_BurnProofPans.get();
    }
    if (BoosterName == "Booster02") {
        return (issideBooster_ ? b_Candies : b_fastCooking).get();
    }
    if (BoosterName == "Booster03") {
        return (issideBooster_ ? b_CupCakes : b_DoubleProfit).get();
    }
    // An unknown name gives no count at all, which is not the same as a count of 0.
    return std::nullopt;
}

} // namespace zestivo
