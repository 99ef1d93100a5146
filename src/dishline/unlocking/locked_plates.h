#pragma once

#include <vector>

#include "common/family.h"
#include "engine/scene/component.h"

namespace zestivo {

struct LockedPlatesRules;

/// Shows the plates that the player has bought, in place of their lock covers, as the level opens.
class LockedPlates : public Component {
public:
    struct Slot {
        Handle<Object> readyP;
        Handle<Object> lockedP{};
        /// The cover of cookware that is bought together with the plate.
        Handle<Object> lockedCw{};
    };

    static constexpr int kSlotsPerCourse = 3;

    explicit LockedPlates(int restaurant);

    /// The main dish's three and then the entree's three; in the breakfast restaurant, its four trays.
    std::vector<Slot> slots;

private:
    void onWake() override;
    void onFrame() override;
    void unlockBoughtTrays();
    void unlock(int firstSlot, int count);

    const LockedPlatesRules& rules_;
};

using LockedPlatesScript_0 = Member<LockedPlates, 0>;
using LockedPlatesScript_1 = Member<LockedPlates, 1>;
using LockedPlatesScript_2 = Member<LockedPlates, 2>;
using LockedPlatesScript_3 = Member<LockedPlates, 3>;
using LockedPlatesScript_4 = Member<LockedPlates, 4>;
using LockedPlatesScript_5 = Member<LockedPlates, 5>;
using LockedPlatesScript_7 = Member<LockedPlates, 7>;
using LockedPlatesScript_8 = Member<LockedPlates, 8>;

} // namespace zestivo
