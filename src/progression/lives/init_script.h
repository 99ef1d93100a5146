#pragma once

#include "engine/scene/component.h"

namespace zestivo {

/// Keeps the player's lives, which are filled on the first run and never spent. The count lives in the saved
/// state, so the operations are class-wide and work in a scene that has no holder.
class InitScript final : public Component {
public:
    static inline Published<InitScript> Instance;

    /// The count as it is stored.
    static int lifes();
    /// The count, cut down to the cap first.
    static int GetLife();
    static void AddLife(int count);
    /// A lost level costs nothing.
    static void SpendLife(int /*count*/) {}

    /// Notes that the player is leaving now, and saves.
    static void storeDateOfExit();

private:
    void onWake() override;
    void onEnable() override;
    void onDisable() override;
    void onAppPause(bool paused) override;
};

} // namespace zestivo
