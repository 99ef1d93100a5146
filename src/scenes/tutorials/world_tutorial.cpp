/*
 * Adds the tutorial of the world screen. It collects anchors, the places in the world and in its
 * popups that the tutorial points at, and builds an overlay of shield, scenery and marker whose
 * presses go to TutorialLevelScreen. Parts are looked up by their paths, so the world, its popups
 * and its controls must be complete before addWorldTutorial runs. A renamed part makes the lookup
 * throw while the scene is being built.
 */
#include "scenes/tutorials/world_tutorial.h"

#include <stdexcept>

#include "frontend/levels/select_level_popup.h"
#include "frontend/tutorials/tutorial_level_screen.h"
#include "frontend/tutorials/world_overlay.h"
#include "frontend/world/start_manager.h"
#include "scenes/kit/spotlight.h"
#include "scenes/tutorials/tutorial_props.h"

namespace zestivo {
namespace {

Object& partOf(const Object& whole, const std::string& path) {
    const Handle<Object> part = whole.find(path);
    // Checked here so that a wrong path is reported with its name and does not end in an empty
    // handle.
    if (!part) {
        throw std::runtime_error("the tutorial misses " + path + " in " + whole.path());
    }
    return *part;
}

/// An anchor around several things at once.
Object& addArea(Object& parent, Vec2 at, Vec2 size) {
    // The area has a size but no picture, and as a child of the parent it moves along with it; the
    // position counts from the parent.
    return addGroup(parent, "TutorialArea", at).add<Widget>(size).object();
}

WorldAnchors anchorsOf(const StartManager& manager) {
    // Both popups and the settings button are used without a check, so the manager must already
    // hold them.
    const Object& level = partOf(*manager.levelInfoPopup, "Bg");
    const Object& kitchen = partOf(*manager.upgradeKitchenPopup, "Bg");
    return {.medalBarObj = addArea(partOf(manager.object(), "TopBar/KeyBar"), {-8, 0}, {150, 44}),
            .achivementBtnObj = partOf(*manager.settingsBtn, "Achievements"),
            .rewardObj = addArea(partOf(level, "KeyStars"), {0, -36}, {320, 240}),
            .coinsTarget = partOf(level, "Targets/Coins"),
            .noLossTarget = partOf(level, "Targets/NLC"),
            .likesTarget = partOf(level, "Targets/Likes"),
            .noTrashTarget = partOf(level, "Targets/Trash"),
            .noBurnTarget = partOf(level, "Targets/Burn"),
            .timeTarget = partOf(level, "Targets/Time"),
            .dishesTarget = partOf(level, "Targets/Dishes"),
            .booster1Obj = addArea(partOf(level, "Boosters/Booster01"), {0, -6}, {124, 130}),
            .booster2Obj = addArea(partOf(level, "Boosters/Booster02"), {0, -6}, {124, 130}),
            .booster3Obj = addArea(partOf(level, "Boosters/Booster03"), {0, -6}, {124, 130}),
            .upgradeBtnObj = partOf(level, "UpgradeBtn"),
            .playBtnObj = partOf(level, "PlayBtn"),
            .firstItem = partOf(kitchen, "Kitchen5/Item0"),
            .secondItem = partOf(kitchen, "Kitchen5/Item1"),
            .selectedItemArea = addArea(partOf(kitchen, "Details"), {0, 84}, {210, 196}),
            .itemInfoArea = partOf(kitchen, "Details/ItemInfo"),
            .finalsUpgradeBtn = partOf(kitchen, "Details/UpgradeBtn")};
}

/// A surface that answers a press without looking or sounding like a button.
void makeQuietButton(Widget& widget, Action onClick) {
    Button& button = makeButton(widget, std::move(onClick));
    // Set after makeButton, so that they replace whatever look and sound it gave the button.
    button.changesLook = false;
    button.pressSound = {};
}

void addMarker(WorldOverlay& overlay, Action onPress) {
    // Here the marker stands in for the button beneath it, so it keeps the press and clicks as buttons do.
    Button& marker = addChalkMarker(overlay.object(), std::move(onPress));
    marker.clicksOnPress = false;
    marker.pressSound = loadSound("sounds/button");
    // Replaces the role that addChalkMarker set, which would pass the press on to the button
    // beneath as well.
    marker.object().get<Widget>()->pointerRole = PointerRole::Takes;
    overlay.ChalkImg = marker.object();
    overlay.chalkRing = partOf(marker.object(), "Ring");
    overlay.hand = partOf(marker.object(), "Hand");
}

WorldOverlay& addOverlay(TutorialLevelScreen& tutorial) {
    Object& layer = tutorial.object();
    WorldOverlay& overlay = layer.add<WorldOverlay>();
    overlay.chiefSad = loadSprite("ui/chef-sad");
    overlay.chime = loadSound("sounds/hint");

    // Invisible, since its alpha is 0, but it still answers presses. It is the first part of the
    // layer, so the panel and the marker lie in front of it and get theirs first.
    Image& shield = addBackdrop(layer, "Shield", Color{.a = 0});
    makeQuietButton(shield, callTo(tutorial, &TutorialLevelScreen::onBlackImgButton));
    overlay.shield = shield.object();
    overlay.shield->setActive(false);

    Object& scenery = addHidden(layer, "Scenery");
    // Showing the scenery is not enough to make it visible: its opacity has to be raised from 0
    // too.
    scenery.opacity = 0;
    overlay.scenery = scenery;
    overlay.BlackImg = addSpotlight(scenery, "Black", WorldOverlay::kSpotlightRadius / kCanvasScale);
    overlay.TutorialImg = addMessagePanel(scenery, callTo(tutorial, &TutorialLevelScreen::onContinueButton));
    // The box answers taps on the bubble itself. The Continue button is its later sibling, lies in
    // front and keeps its own action.
    makeQuietButton(*overlay.TutorialImg->box->get<Widget>(),
                    callTo(tutorial, &TutorialLevelScreen::onTutorialImageButton));

    // A child of the layer and not of the scenery, so that it is not hidden or faded along with
    // it.
    addMarker(overlay, callTo(tutorial, &TutorialLevelScreen::onChalkButton));
    return overlay;
}

} // namespace

void addWorldTutorial(StartManager& manager) {
    Object& world = manager.object();
    // Added to the world after its controls, so that the tutorial lies in front of them.
    TutorialLevelScreen& tutorial = addGroup(world, "Tutorial").add<TutorialLevelScreen>();
    tutorial.overlay = addOverlay(tutorial);
    tutorial.anchors = anchorsOf(manager);
    tutorial.LevelSelectionPopup = manager.levelInfoPopup->get<SelectLevelPopup>();
    // These must be found from the world under exactly these paths: "TopBar" and "StoreBtn" come
    // from addWorldBar, "Arrows" from addWorldWheel.
    for (const char* control : {"TopBar", "Settings", "StoreBtn", "ProfileBtn", "Arrows"}) {
        tutorial.ObjectsToDisable.push_back(partOf(world, control));
    }
}

} // namespace zestivo
