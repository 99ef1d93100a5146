#include "dishline/cookware/oven.h"

#include "common/audio/audio_controller.h"
#include "data/shared_preferences.h"
#include "dishline/menu_course.h"

namespace zestivo {

/// How one restaurant's ovens differ from the other's.
struct OvenRules {
    int restaurant;
    /// Plays its source's own clip at every tick at which its baking flag is up, in place of a loop.
    bool soundsByBakingFlag = false;
};

namespace {

constexpr OvenRules kOvens[] = {
    {.restaurant = 1, .soundsByBakingFlag = true},
    {.restaurant = 3},
};

constexpr float kBakeTickSeconds = 0.5f;

} // namespace

Oven::Oven(int restaurant) : rules_(rowOf(kOvens, restaurant)) {}

void Oven::onWake() {
    if (spriteRenderer) {
        emptyOvenSprite_ = spriteRenderer->sprite;
    }
    if (rules_.soundsByBakingFlag) {
        for (int slot = 0; slot < SharedPreferences::isMainDishBaking.size; ++slot) {
            SharedPreferences::isMainDishBaking[slot].set(false);
            SharedPreferences::isEntreeBaking[slot].set(false);
        }
    }
}

void Oven::updateLook() {
    if (isCookingWareEmpty()) {
        baking_.stop();
        showLight();
    } else if (!baking_.isRunning()) {
        baking_ = start(BakeMeal());
    }
}

/// A baking oven hums the same until its tray comes out, whether the meal is still baking, done or burnt.
Sound Oven::loopFor(State state) const {
    if (rules_.soundsByBakingFlag) {
        return Cookware::loopFor(state);
    }
    return state == State::Empty ? Sound() : preparingSfx;
}

Routine Oven::BakeMeal() {
    const std::optional<FlagKey> flag = bakingFlagOf(object().name());
    while (true) {
        showLight();
        const bool isDue = rules_.soundsByBakingFlag && flag && flag->get();
        if (isDue && cookingSfx && !SharedPreferences::isgameOver.get()) {
            AudioController::PlayEffect(*cookingSfx);
        }
        co_await waitSeconds(kBakeTickSeconds);
    }
}

void Oven::showLight() {
    if (!spriteRenderer || lightAnimSprites.empty()) {
        return;
    }
    const auto frame = static_cast<std::size_t>(sceneSeconds() * framesPerSecond) % lightAnimSprites.size();
    spriteRenderer->sprite = isCookingWareEmpty() ? emptyOvenSprite_ : lightAnimSprites[frame];
}

std::optional<FlagKey> bakingFlagOf(std::string_view slotName) {
    if (slotName.empty()) {
        return std::nullopt;
    }
    const int kind = slotName.front() - '0';
    const int slot = slotName.back() - '1';
    const bool isMain = courseOf(kind).baseId == kMainDishBaseId;
    const KeyFamily<FlagKey>& flags =
        isMain ? SharedPreferences::isMainDishBaking : SharedPreferences::isEntreeBaking;
    return slot >= 0 && slot < flags.size ? std::optional(flags[slot]) : std::nullopt;
}

} // namespace zestivo
