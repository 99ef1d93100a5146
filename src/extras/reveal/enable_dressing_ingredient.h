#pragma once

#include <vector>

#include "data/keys.h"
#include "engine/scene/component.h"
#include "engine/scene/templates.h"

namespace zestivo {

/// Hides the stations that this level does not use yet, and two seconds into the level shows off those that
/// are new to the player, with their animator and a burst. Each is shown off once in each restaurant.
class EnableDressingIngredient final : public Component {
public:
    /// The boxes of the entree.
    std::vector<Handle<Object>> ingridents;
    /// By dressing number, less 1. Empty in a kitchen that reveals its dressings by other means.
    std::vector<Handle<Object>> dressings;
    Handle<Object> sideOrder;
    /// From the side-order station to its burst.
    Vec3 offsetposition{-4, -3.6f, 0};
    Template mParticles;

private:
    /// Stations that join the kitchen together.
    struct Newcomer {
        std::vector<Handle<Object>> stations;
        int unlockLevel;
        FlagKey wasRevealed;
        Vec3 burstOffset{0};
        bool isDouble = false;
    };

    void onFirstFrame() override;
    std::vector<Newcomer> listNewcomers() const;
    Routine CheckItems(std::vector<Newcomer> newcomers, int level);
};

} // namespace zestivo
