/*
 * Dresses one level button for its state and sets what a press on it does. SetBtnState takes off
 * the locked look and shows either the find-keys look or, through showLevel, the level's stars and
 * number with its key or dish.
 */
#include "frontend/levels/level_btn_script.h"

#include "engine/motion/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/widget.h"
#include "frontend/world/start_manager.h"
#include "progression/keys/level_progress.h"

namespace zestivo {
namespace {

constexpr Vec3 kPulse{0.2f, 0.2f, 0};
constexpr float kPulseSeconds = 1.6f;
constexpr float kRaysSeconds = 4;
constexpr Vec3 kLockedShakeDegrees{0, 0, 10};
constexpr float kLockedShakeSeconds = 0.5f;

} // namespace

void LevelBtnScript::SetBtnState(int level, int stars, const std::string& text) {
    lockedLook->setActive(false);
    if (level == kFindKeys) {
        levelBtnStates.back()->setActive(true);
        key->setActive(true);
        key->localPosition = keyPosition;
    } else {
        showLevel(level, stars);
    }
    bottomTxt->text = text;
    bottomTxt->object().setActive(!text.empty());
}

void LevelBtnScript::showLevel(int level, int stars) {
    pulses_ = stars == kOpenLevel;
    // The status itself is the index, so a level with 2 stars shows the third look. A value
    // outside the array makes at() throw.
    levelBtnStates.at(stars)->setActive(true);
    // Levels count from 0 in the code and from 1 on the button.
    levelNum->text = std::to_string(level + 1);
    levelNum->object().setActive(true);

    const bool keyrecieved = hasKey(Choice::selectedRestaurant, level);
    key->setActive(!keyrecieved);
    dishIcon->setActive(keyrecieved);

    Button& button = *object().get<Button>();
    button.onClick = callTo(**StartManager::instance, &StartManager::SelectedLevel, level);
    button.pressSound = {};
}

void LevelBtnScript::ShowRays() {
    rays->setActive(true);
    // Without this, a second call 3 seconds after the first would lose its rays after 1 second,
    // when the first timer ran out.
    raysTimer_.stop();
    raysTimer_ = after(kRaysSeconds, callTo(*rays, &Object::setActive, false));
}

void LevelBtnScript::shakeLocked() {
    punchRotation(object(), kLockedShakeDegrees, kLockedShakeSeconds, Clock::Real);
}

void LevelBtnScript::onFrame() {
    if (pulses_) {
        punchScale(object(), kPulse, kPulseSeconds);
    }
}

} // namespace zestivo
