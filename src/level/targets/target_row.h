#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "level/targets/target_handler.h"

namespace zestivo {

class Text;

/// A card for each kind of target, of which those that the level sets are shown side by side.
class TargetRow : public Component {
public:
    struct Card {
        int LevelTargets::*kind;
        Handle<Object> object;
        /// Empty for a ban, which has no amount.
        Handle<Text> amount;
    };

    /// In the order in which they stand.
    std::vector<Card> cards;
    float spacing = 0;

protected:
    /// When there is no room for all, the last takes the last place.
    void show(const LevelTargets& targets, std::size_t places);
};

/// The selected level's targets on the level popup, which has room for three.
class SetTargetImage final : public TargetRow {
    static constexpr std::size_t kPlaces = 3;

    void onEnable() override { show(targetsOfSelectedLevel(), kPlaces); }
};

/// The targets of the level that is being played.
class MainGameTarget final : public TargetRow {
    void onEnable() override { show(TargetHandler::get(), cards.size()); }
};

} // namespace zestivo
