/*
 * Builds the title screen and the clips that carry it from its entrance to the Play button.
 * StartLoader sits on "Stage" and receives the parts. The entrance clip ends by starting the
 * loading bar, and the clip for the ready state swaps the bar and the plate for the Play button
 * and the bottom bar. The clips find their targets by name under "Stage", so a renamed group needs
 * its tracks renamed as well.
 */
#include "scenes/start/splash.h"

#include "common/popups/popup.h"
#include "data/settings.h"
#include "data/shared_preferences.h"
#include "engine/motion/animator.h"
#include "frontend/start_up/start_loader.h"
#include "scenes/kit/motions.h"
#include "scenes/kit/popup_frame.h"
#include "scenes/start/restaurant_looks.h"

namespace zestivo {
namespace {

constexpr float kLoadingTime = 0.6f;

/// The title, the plate, the bar and the Play button stand in one column.
constexpr float kColumnX = 146;
// Also the end of the entrance slide, so that the clip leaves the chef where he was placed. He
// starts at -720, which is 418 further left.
constexpr Vec2 kChefAt{-302, -82};
constexpr float kChefHiddenX = -720;

void addChef(Object& stage, StartLoader& loader) {
    // The clip moves the group while the bob moves the picture inside it, so the two motions do
    // not overwrite each other. The closed eyes hang on the picture and bob with it.
    Object& chef = addImage(addGroup(stage, "Chef", kChefAt), "Picture", "world/splash-chef").object();
    addBob(chef, 5, 2.6f);
    loader.chefEyesClose = addImage(chef, "EyesClosed", "world/splash-chef-blink").object();
}

void addLoadingGroup(Object& stage, StartLoader& loader) {
    Object& plate = addGroup(stage, "CrabPlate", {kColumnX, -116});
    addSway(addImage(plate, "Picture", "world/crab-plate").object(), 2, 0.9f);
    loader.crabPlate = plate;

    Object& group = addGroup(stage, "Loading", {kColumnX, -244});
    loader.loadingObj = group;
    loader.loadingBar = addBar(group, "Bar", Vec2(0), {400, 36});
    loader.percent = addText(group, "Percent", "", Vec2(0), {120, 34}, look::label(22));
}

void addButtons(Object& stage, StartLoader& loader) {
    Object& holder = addGroup(stage, "PlayBtnHolder", {kColumnX, -205});
    const ButtonFace face{.text = "Play", .icon = "icons/play", .size = {190, 72}};
    // Chosen once, when the scene is built: until the story is finished, Play leads to the story.
    const auto onPlay = SharedPreferences::isStoryFinished.get() ? &StartLoader::PlayBtnPressed
                                                                 : &StartLoader::StoryBtnPressed;
    Object& play = addButton(holder, "PlayBtn", face, Vec2(0), callTo(loader, onPlay)).object();
    // The clip scales the holder, so the button's own scale of 1.4 and its pulse are kept out of
    // its way.
    play.localScale = {1.4f, 1.4f, 1};
    addPulse(play);
    loader.playBtnHolder = holder;

    // A button whose page has no address would do nothing, so it is left out.
    Object& bar = addGroup(stage, "BottomBar", {482, -254});
    if (!settings().storePageUrl().empty()) {
        addRoundButton(bar, "Rate", "icons/star", Vec2(0), callTo(loader, &StartLoader::RateBtnClicked),
                       "ui/round-blue");
    }
    // Keeps its place at -74 even when the rate button is left out.
    if (!settings().socialPageUrl.empty()) {
        addRoundButton(bar, "Like", "icons/like", {-74, 0}, callTo(loader, &StartLoader::LikeBtnClicked),
                       "ui/round-blue");
    }
    // The bar exists even without buttons, so the loader and the "BottomBar" track still have
    // their object.
    loader.bottomBtnbar = bar;
}

// The title is the last to settle, at 0.6 seconds, and the loading bar starts at that moment, when
// everything is in place.
Clip entrance(StartLoader& loader) {
    return {.seconds = 0.6f,
            .tracks = {{"Title", Property::Scale, {{0.1f, 0}, {0.6f, 1, Ease::Back}}},
                       {"Chef", Property::X, {{0, kChefHiddenX}, {0.5f, kChefAt.x, Ease::Back}}},
                       {"CrabPlate", Property::Scale, {{0.1f, 0}, {0.45f, 1, Ease::Back}}},
                       {"Loading", Property::Opacity, {{0.1f, 0}, {0.3f, 1}}}},
            .events = {{0.6f, callTo(loader, &StartLoader::StartLoadingBar)}}};
}

// The bar has faded by 0.2 seconds, when DisableUiElements is called and the Play button starts to
// grow. The plate has shrunk to nothing at 0.25, and CheckForCrab is called then. Moving a key
// here means moving its event too.
Clip becomingReady(StartLoader& loader) {
    return {.seconds = 0.55f,
            .tracks = {{"CrabPlate", Property::Scale, {{0, 1}, {0.08f, 1.1f}, {0.25f, 0, Ease::In}}},
                       {"Loading", Property::Opacity, {{0, 1}, {0.2f, 0}}},
                       {"PlayBtnHolder", Property::Scale, {{0.2f, 0.2f}, {0.55f, 1, Ease::Back}}},
                       {"BottomBar", Property::Opacity, {{0.2f, 0}, {0.55f, 1}}}},
            .events = {{0.2f, callTo(loader, &StartLoader::DisableUiElements)},
                       {0.25f, callTo(loader, &StartLoader::CheckForCrab)}}};
}

Object& addNewRestaurantPopup(Object& splash) {
    Object& root = addHidden(splash, "NewRestaurantPopup");
    Object& panel = buildPopup(root, {.title = "New Restaurant", .size = {520, 440}});
    // The picture follows the last entry of kRestaurantLooks, but the message names its restaurant
    // in words, so the two have to change together.
    addPulse(addImage(panel, "Picture", kRestaurantLooks.back().open, {0, 56}, 0.62f).object(), 0.03f);
    addText(panel, "Message",
            "The Indian Palace is waiting for you. Bring every key so far to open its doors!", {0, -108},
            {430, 76}, look::body(24));
    addButton(panel, "Ok", {.text = "Ok"}, popupFoot(panel), [popup = root.get<Popup>()] { popup->close(); });
    return root;
}

} // namespace

StartLoader& addSplash(Object& canvas) {
    Object& splash = addGroup(canvas, "Splash_MainMenu");
    // Takes the pointer, so that presses beside the buttons do not reach the world screen behind.
    addImage(splash, "Backdrop", "world/splash").pointerRole = PointerRole::Takes;

    // The start scene reaches the splash as the parent of the loader's object, so the stage must
    // stay its direct child.
    Object& stage = addGroup(splash, "Stage");
    StartLoader& loader = stage.add<StartLoader>();
    loader.loadingTime = kLoadingTime;
    addSway(addImage(addGroup(stage, "Title", {kColumnX, 156}), "Picture", "world/title").object(), 1.5f, 4);
    addChef(stage, loader);
    addLoadingGroup(stage, loader);
    addButtons(stage, loader);
    stage.add<Animator>()
        .addState("Entrance", entrance(loader))
        .addState(StartLoader::kReady, becomingReady(loader));

    loader.newrespopup = addNewRestaurantPopup(splash);
    return loader;
}

} // namespace zestivo
