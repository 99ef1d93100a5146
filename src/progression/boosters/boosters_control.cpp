/*
 * Draws each pre-level booster's slot from its current state and turns a press into a choice.
 * Enabling the panel redraws every slot, so an unlock or a choice made while it was hidden shows
 * up. A press is looked up by name in kBoosters, chooseBooster decides whether it counts, and just
 * that slot is redrawn. One index serves kBoosters, slots and kOrdinals, so the three must keep
 * the same order.
 */
#include "progression/boosters/boosters_control.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "engine/system/audio.h"
#include "engine/widgets/button.h"
#include "progression/boosters/booster_stock.h"
#include "progression/boosters/booster_table.h"

namespace zestivo {
namespace {

constexpr std::array<const char*, kPreLevelBoosters> kOrdinals{"1st", "2st", "3rd"};
constexpr Vec3 kJump{0.3f, 0.3f, 0};
constexpr float kJumpSeconds = 0.6f;

} // namespace

void BoostersControl::onEnable() {
    for (int index = 0; index < kPreLevelBoosters; ++index) {
        showSlot(index);
        if (kBoosters[index].isSelected.get()) {
            logInfo("{} Booster is Deselected", kOrdinals[index]);
        }
    }
}

void BoostersControl::showSlot(int index) {
    const Slot& slot = slots[index];
    const bool unlocked = kBoosters[index].isUnlocked();
    const bool selected = kBoosters[index].isSelected.get();
    slot.lock->setActive(!unlocked);
    slot.button->object().setActive(unlocked);
    slot.count->setActive(!selected);
    slot.tick->setActive(selected);
    // A chosen booster takes no more presses, but it should not look switched off.
    slot.button->changesLook = !selected;
    slot.button->setInteractable(!selected);
}

void BoostersControl::SelectBooster(std::string_view b_Name) {
    // An unknown name yields end(), so index becomes the table's size and the check below turns it
    // away, together with any row past the pre-level boosters.
    const auto booster = std::ranges::find(kBoosters, b_Name, &Booster::panelButton);
    const auto index = static_cast<int>(booster - kBoosters.begin());
    if (index >= kPreLevelBoosters) {
        return;
    }
    if (!chooseBooster(*booster)) {
        logInfo("Dont Have Booster");
        openStore();
        return;
    }
    logInfo("{} Booster is selected", kOrdinals[index]);
    showSlot(index);
    playSound(selectedSound);
    // Runs on the real clock because the panel can also open over a paused level.
    punchScale(slots[index].button->object(), kJump, kJumpSeconds, Clock::Real);
}

} // namespace zestivo
