#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/widget.h"
#include "playtest/sight.h"

// Whether the chef's speech box leaves the buttons of a popup in sight.

namespace zestivo {

namespace speech_sight {

inline void collectCovered(const Object& object, const std::vector<Rect>& speech, Vec2 marker,
                           std::vector<std::string>& covered) {
    if (!object.isActive()) {
        return;
    }
    const Handle<Button> button = object.get<Button>();
    const Handle<Widget> widget = object.get<Widget>();
    if (button && widget && button->isEnabled() && button->isInteractable() && !widget->contains(marker)) {
        for (const Rect& part : speech) {
            if (part.overlaps(widget->screenArea())) {
                covered.push_back(object.path());
                break;
            }
        }
    }
    for (const Handle<Object>& child : object.children()) {
        collectCovered(*child, speech, marker, covered);
    }
}

} // namespace speech_sight

/// The buttons of the popup that can be pressed and that the speech box or its continue button lies over,
/// leaving out the one under the marker, which the step is about.
inline std::vector<std::string> buttonsUnderSpeech(std::string_view popupPath, std::string_view markerPath) {
    std::vector<std::string> covered;
    const Handle<Object> popup = findByPath(popupPath);
    const Handle<Object> marker = findByPath(markerPath);
    if (!popup) {
        return covered;
    }
    std::vector<Rect> speech;
    for (const char* part : {"Speech/Box", "Speech/Continue"}) {
        if (const Handle<Object> shown = findByPath(part)) {
            speech.push_back(shown->get<Widget>()->screenArea());
        }
    }
    const Vec2 markerPoint = marker ? Vec2(marker->position()) : Vec2(-1);
    speech_sight::collectCovered(*popup, speech, markerPoint, covered);
    return covered;
}

} // namespace zestivo
