/*
 * Both buttons store that the popup has been displayed; EmailUs then opens the stored address,
 * while the refusal closes the popup.
 */
#include "level/popups/game_end_popup.h"

#include "common/popups/popup.h"
#include "data/shared_preferences.h"
#include "engine/system/device.h"

namespace zestivo {

void GameEndPopup::EmailUs() {
    SharedPreferences::EndGamePopupDisplayed.set(true);
    openAddress(std::string(SharedPreferences::EmailPageLink.get()));
}

void GameEndPopup::NothanksBtnPressed() {
    SharedPreferences::EndGamePopupDisplayed.set(true);
    closePopupOf(*this);
}

} // namespace zestivo
