/*
 * Checks a level against the selected restaurant's level count, read at each call.
 */
#include "data/shared_preferences.h"

namespace zestivo::SharedPreferences {

bool isLevelOfSelectedRestaurant(int level) {
    return level < levelCountOf(SelectedRestaurant.get());
}

} // namespace zestivo::SharedPreferences
