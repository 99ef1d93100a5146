#pragma once

#include <vector>

#include "common/family.h"
#include "engine/system/audio.h"

namespace zestivo {

struct BinRules;

/// The kitchen's bin. It holds the sound of throwing away, and notices what is carried near it.
class TrashBin : public Component {
public:
    explicit TrashBin(int restaurant);

    /// The bin of the level that is being played.
    static Handle<TrashBin> find();
    /// Whether what has just been let go was within its reach. It forgets that: with nothing left to measure
    /// it would keep its flag up, and stay dark.
    static bool noticeDrop();

    Handle<AudioSource> deleteSfx;
    /// Whether the last plate or ingredient that it looked at is within its reach.
    bool isCloseEnoughToTrashbin = false;

    /// Sounds and wobbles, as something lands in it.
    void swallow();
    void playDeleteSfx();
    void wobble();
    void playSfx(Sound clip);

private:
    void onWake() override;
    void onFirstFrame() override;
    void onFrame() override;
    void searchCarried();
    void checkDistanceTo(const std::vector<Handle<Object>>& carried);

    const BinRules& rules_;
    std::vector<Handle<Object>> plates_;
    std::vector<Handle<Object>> ingredients_;
};

using TrashBinController = Member<TrashBin, kNoRestaurant>;
using TrashBinController_0 = Member<TrashBin, 0>;
using TrashBinController_1 = Member<TrashBin, 1>;
using TrashBinController_2 = Member<TrashBin, 2>;
using TrashBinController_3 = Member<TrashBin, 3>;
using TrashBinController_4 = Member<TrashBin, 4>;
using TrashBinController_5 = Member<TrashBin, 5>;
using TrashBinController_6 = Member<TrashBin, 6>;
using TrashBinController_7 = Member<TrashBin, 7>;
using TrashBinController_8 = Member<TrashBin, 8>;

} // namespace zestivo
