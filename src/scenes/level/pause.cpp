/*
 * Adds the pause button and the popup it opens. Both report to one PauseManager, which is
 * therefore made first. It hangs on the scene's root and not on the popup, so hiding the popup
 * leaves it active.
 */
#include "level/main_game_controller.h"
#include "level/pause/pause_manager.h"
#include "level/pause/time_hold.h"
#include "scenes/kit/popup_frame.h"
#include "scenes/level/shell_parts.h"
#include "scenes/level/target_row.h"

namespace zestivo {
namespace {

/// In pixels of the picture.
constexpr Vec2 kButtonAt{1288, 46};

Object& addPausePopup(Object& canvas, PauseManager& pause) {
    Object& root = addHidden(canvas, "PausePopup");
    root.add<TimeHold>();
    // One action serves the cross and the "Resume" button, so both ways out behave alike.
    const Action resume = callTo(pause, &PauseManager::CrossPressed);
    Object& panel = buildPopup(root, {.title = "Paused", .size = {500, 500}, .onClose = resume});
    addText(panel, "Heading", "Your targets", {0, 176}, {400, 32}, look::label(25, look::kGold));
    addPlayedTargetRow(panel, {0, 92});
    // Added empty, as a named place between the targets and the buttons.
    addGroup(panel, "Boosters", {0, -92});
    addButton(panel, "Quit", {.text = "Quit", .icon = "icons/home", .slice = look::kRedButton},
              popupFoot(panel, -108), callTo(pause, &PauseManager::QuitPressed));
    addButton(panel, "Resume", {.text = "Resume", .icon = "icons/play"}, popupFoot(panel, 108), resume);
    return root;
}

} // namespace

void addPause(Object& root, Object& canvas, MainGameController& controller) {
    PauseManager& pause = root.addChild("PauseManager").add<PauseManager>();
    // The controller keeps the button, and the level shell reads it from there.
    controller.pauseBtn = addRoundButton(canvas, "PauseBtn", "icons/pause", pictureToCanvas(kButtonAt),
                                         callTo(pause, &PauseManager::PauseGame))
                              .object();
    // Added after the button, so that the open popup covers it.
    pause.pausePopUp = addPausePopup(canvas, pause);
}

} // namespace zestivo
