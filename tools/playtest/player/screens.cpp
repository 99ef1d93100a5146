/*
 * Finds what can be pressed now by how an object's path ends. Prompts and ways out are each a
 * ranked list of such endings, and the first ending with a pressable button wins.
 */
#include "playtest/player/screens.h"

#include <span>

#include "engine/scene/search.h"
#include "engine/widgets/button.h"
#include "playtest/sight.h"

namespace zestivo {
namespace {

/// Where a popup has several of these, the first is pressed.
constexpr std::string_view kWaysOut[] = {
    "Bg/GiveUp", "Bg/Resume", "Bg/Later", "Bg/Cancel", "Bg/NoThanks",  "Bg/Close",
    "Bg/Ok",     "Bg/OkBtn",  "Bg/OkBTN", "Skip",      "Bg/UnlockBtn", "Bg/Claim",
};

constexpr std::string_view kPrompts[] = {"TutMain/Speech/Continue", "Chalk", "Story/Next"};

/// One walk over the scene, however many paths there are.
Handle<Object> firstPressableButton(std::span<const std::string_view> pathEnds) {
    std::vector<Handle<Object>> buttons = allActiveObjects();
    std::erase_if(buttons, [](const Handle<Object>& object) { return !object->get<Button>(); });
    // The endings are the outer loop, so their order decides and not the scene's: a pressable
    // "Bg/GiveUp" goes before any "Bg/Close".
    for (const std::string_view pathEnd : pathEnds) {
        for (const Handle<Object>& button : buttons) {
            if (pathEndsWith(*button, pathEnd) && isPressable(*button)) {
                return button;
            }
        }
    }
    return {};
}

} // namespace

// Unlike the two searches below it is not limited to buttons, and it passes over matches that a
// press would not reach.
Handle<Object> findPressable(std::string_view pathEnd) {
    for (const Handle<Object>& object : findAllByPath(pathEnd)) {
        if (pressTarget(*object)) {
            return object;
        }
    }
    return {};
}

Handle<Object> findPrompt() {
    return firstPressableButton(kPrompts);
}

Handle<Object> findWayOut() {
    return firstPressableButton(kWaysOut);
}

} // namespace zestivo
