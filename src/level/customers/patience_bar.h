#pragma once

#include "engine/display/renderers.h"

namespace zestivo {

/// The bar that shows a customer's patience, on the object of its track, with the like that is at stake.
class PatienceBar final : public Component {
public:
    /// The scale at which its object stands until it vanishes.
    static constexpr float kRestingScale = 0.7f;

    /// Fills the track at a y scale of 1, and shrinks towards its lower end.
    Handle<SpriteRenderer> patienceBarFG;
    /// The tints of a full, a half-full and a nearly empty bar.
    Color calm{};
    Color uneasy{};
    Color cross{};
    /// Stands beside the bar's object, so that it outlasts it.
    Handle<Object> LikeIconOnPatienceBar;
    Sound likeSound;

    void show(bool withLike);
    /// By a share of its length; it stays between empty and full.
    void change(float share);
    void hideLike();
    void celebrateLike();
    void vanish();

    float fullness() const { return fullness_; }

private:
    Color tint() const;

    float fullness_ = 1;
};

} // namespace zestivo
