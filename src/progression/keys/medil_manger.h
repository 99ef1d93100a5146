#pragma once

#include "engine/scene/component.h"

namespace zestivo {

/// Remembers, from the level popup to the level's end, whether the level is fresh or a replay. With both
/// flags down it is a replay of a level whose key is collected.
class MedilManger final : public Component {
public:
    static inline Published<MedilManger> instace;

    /// A replay of a level whose key is missing.
    bool RePlayMedelLevel = false;
    bool Is_newLevel = false;

    /// Takes a global level.
    void checkIfCurrentLevelIsPlayedAndNoMedil(int level);

private:
    void onWake() override;
    void onFirstFrame() override;
};

} // namespace zestivo
