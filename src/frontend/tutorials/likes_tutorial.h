#pragma once

#include "engine/scene/component.h"

namespace zestivo {

class TutorialOverlay;
class WalkThrough;

/// Explains likes in two steps, on the first level that asks for them. The kitchen is locked until the second
/// is closed.
class TutorialLikes final : public Component {
public:
    Handle<TutorialOverlay> overlay;
    /// It goes first: if it has a lesson for this level, likes wait for another.
    Handle<WalkThrough> restaurantTutorial;

    void onChalkBtn();
    void OnTutMainClick();

private:
    void onFirstFrame() override;
    Routine StartTutorial();
    Routine showOnceCustomerSits();
};

} // namespace zestivo
