#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace zestivo {

/// The characters in a UTF-8 text.
int countLetters(std::string_view text);

/// A typewriter: empties its object's text and brings it back letter by letter.
class TextWritter final : public Component {
public:
    float letterPause = 0.2f;

    bool isTyping() const { return typing_.isRunning(); }
    /// Whether these words have appeared yet.
    bool hasTyped(std::string_view words) const;

private:
    void onWake() override;
    void onFirstFrame() override;
    Routine type();

    std::string message_;
    RoutineHandle typing_;
};

} // namespace zestivo
