/*
 * Shows the lives and opens the popup about them. The hearts look the same whatever the count,
 * while Counter_ prints the number that InitScript::GetLife returns. ShowBuyLifePopup creates a
 * new popup each time, and its OK button leads to DisableFullLifePopup, which closes it.
 */
#include "progression/lives/life_displays.h"

#include "common/popups/popup.h"
#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "engine/scene/search.h"
#include "engine/scene/templates.h"
#include "engine/widgets/button.h"
#include "engine/widgets/widget.h"
#include "progression/lives/init_script.h"

namespace zestivo {
namespace {

constexpr float kCloseSeconds = 0.5f;

} // namespace

void LifeController::showHearts() {
    HeartBtn->sprite = UnlimitedHeartBtn;
    for (const Handle<Image>& heart : Heart) {
        heart->sprite = HeartOn;
    }
}

void LifeController::ShowBuyLifePopup() {
    // Called for its side effect of cutting a stored count down to the cap; the result is not
    // needed.
    InitScript::GetLife();
    SharedPreferences::CurrentScene.set("LevelsLayer");
    const Handle<Object> popup = loadTemplate(kPopupTemplate).create(*findObject("Canvas"));
    popup->find("Bg/OkBTN")->get<Button>()->onClick =
        callTo(*this, &LifeController::DisableFullLifePopup, popup);
}

void LifeController::DisableFullLifePopup(Handle<Object> popup) {
    Popup& closing = *popup->get<Popup>();
    // Each opening creates another popup, so closed ones would pile up under the canvas without
    // this.
    closing.destroysWhenClosed = true;
    closing.close(kCloseSeconds);
}

void Counter_::onEnable() {
    object().get<Text>()->text = std::to_string(InitScript::GetLife());
    logError("main yahan hun ");
}

void LIFESAddCounter::onEnable() {
    object().get<Text>()->text = "Full";
}

} // namespace zestivo
