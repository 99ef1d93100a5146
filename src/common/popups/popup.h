#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace zestivo {

/// Makes its object a popup: it opens with a sound when it is activated, and close() is the one way it goes
/// with its animation. From then on it takes no more presses, so a second press on a buy button buys nothing.
class Popup final : public Component {
public:
    /// The states of the object's animator.
    static constexpr const char* kOpening = "PopUpOpen";
    static constexpr const char* kClosing = "PopUpClose";
    static constexpr float kCloseSeconds = 0.6f;

    /// A widget over the whole popup that swallows presses; shown only while it closes.
    Handle<Object> shield;
    /// For a popup that is made from a template for each showing.
    bool destroysWhenClosed = false;

    bool isClosing() const { return closing_; }
    /// Hides the popup after that much real time, and then calls `afterwards`. A second call does nothing.
    void close(float seconds = kCloseSeconds, std::function<void()> afterwards = {});

private:
    void onEnable() override;
    void setClosing(bool closing);
    Routine playOut(float seconds, std::function<void()> afterwards);

    bool closing_ = false;
};

/// Walks the whole scene.
bool isAnyPopupOpen();

/// Closes the popup that this component lies in.
void closePopupOf(const Component& inside, float seconds = Popup::kCloseSeconds);

} // namespace zestivo
