/*
 * Holds the dressings as tables and applies their rules to a dish, going by the parts it already
 * has. A lookup by number gives the entry, suits tells whether a dish may take it, and applyTo
 * adds the ingredient and renames the dish. applyTo does not check anything itself, so suits has
 * to be asked first.
 */
#include "extras/dressings/dressing.h"

#include <algorithm>

#include "common/tags.h"
#include "data/ingredients.h"
#include "engine/core/log.h"

namespace zestivo {
namespace {

constexpr std::string_view kDishWithBoth = "MD1D2";

// Each main dressing rules out only itself, so the two can go on in either order, and `goesWith`
// makes the second one yield the dish with both.
constexpr std::array<Dressing, 3> kDishDressings{{
    {.plateTag = tags::kMainPlate,
     .ingredientId = kMainDressing1Id,
     .needs = {"M"},
     .ruledOutBy = {"D1"},
     .makes = "MD1",
     .title = "Main Dressing D1",
     .goesWith = "D2"},
    {.plateTag = tags::kMainPlate,
     .ingredientId = kMainDressing2Id,
     .needs = {"M"},
     .ruledOutBy = {"D2"},
     .makes = "MD2",
     .title = "Main Dressing D2",
     .goesWith = "D1"},
    {.plateTag = tags::kEntreePlate,
     .ingredientId = kEntreeDressingId,
     .needs = {"A"},
     .ruledOutBy = {"D1"},
     .makes = "AD1",
     .title = "Entree Dressing D1"},
}};

// Two separate chains, CD1 to CD1D2 and CD3 to CD3D4. The second step of each needs the first, and
// the exclusions keep a dish from starting both.
constexpr std::array<Dressing, 4> kBreakfastDressings{{
    {.plateTag = tags::kMainPlate,
     .ingredientId = kCookieDressing1Id,
     .needs = {"C"},
     .ruledOutBy = {"D1", "D3", "D4"},
     .makes = "CD1"},
    {.plateTag = tags::kMainPlate,
     .ingredientId = kCookieDressing2Id,
     .needs = {"C", "D1"},
     .ruledOutBy = {"D2"},
     .makes = "CD1D2"},
    {.plateTag = tags::kMainPlate,
     .ingredientId = kCookieDressing3Id,
     .needs = {"C"},
     .ruledOutBy = {"D1", "D2", "D3"},
     .makes = "CD3"},
    {.plateTag = tags::kMainPlate,
     .ingredientId = kCookieDressing4Id,
     .needs = {"C", "D3"},
     .ruledOutBy = {"D4"},
     .makes = "CD3D4"},
}};

// Unfilled places in the arrays, and a missing `goesWith`, are empty and count as not on the dish.
bool isOnDish(const DishHolder& holder, std::string_view part) {
    return !part.empty() && holder.dishHas(part);
}

} // namespace

bool Dressing::suits(const DishHolder& holder) const {
    // An empty need has to pass, or an entry with a single need would suit no dish.
    const auto isMet = [&](std::string_view part) { return part.empty() || isOnDish(holder, part); };
    const auto isPresent = [&](std::string_view part) { return isOnDish(holder, part); };
    return !holder.delivered && std::ranges::all_of(needs, isMet) &&
           std::ranges::none_of(ruledOutBy, isPresent);
}

void Dressing::applyTo(DishHolder& holder, std::string_view suffix) const {
    // Asked before the ingredient is added, while the dish is still as it was.
    const bool getsBoth = isOnDish(holder, goesWith);
    if (!title.empty()) {
        logInfo("Adding {}", getsBoth ? "Main Dressing D1 and D2" : title);
    }
    // D2 on a dish that has D1 gives "MD1D2" instead of "MD2", and a suffix of "-Raw" makes that
    // "MD1D2-Raw".
    holder.addIngredient(ingredientId, std::string(getsBoth ? kDishWithBoth : makes).append(suffix));
}

const Dressing& dishDressing(int number) {
    // Number 0 becomes a huge index, so at() throws for it as it does for one past the end.
    return kDishDressings.at(number - 1);
}

const Dressing& breakfastDressing(int number) {
    return kBreakfastDressings.at(number - 1);
}

} // namespace zestivo
