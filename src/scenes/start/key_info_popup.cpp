/*
 * Builds the popup about a restaurant's keys as a hidden object under the start manager's and
 * hands its parts to MedalsInfoPop. Which restaurant picture shows, what the empty texts say and
 * where the unlock button stands are left to that component, through the references stored in it.
 * Control comes back through three actions: one opens the level list, one moves the wheel to a
 * newly opened restaurant, and one refreshes the key bar and the wheel after keys are bought.
 */
#include "scenes/start/key_info_popup.h"

#include "common/popups/rays_animation.h"
#include "engine/display/particles.h"
#include "engine/system/audio.h"
#include "frontend/world/start_manager.h"
#include "frontend/world/world_scrolling.h"
#include "progression/keys/medals_info_pop.h"
#include "scenes/kit/motions.h"
#include "scenes/kit/popup_frame.h"
#include "scenes/start/restaurant_looks.h"

namespace zestivo {
namespace {

// Shared by the rays, the key and the restaurants, so that whichever picture shows sits in the
// centre of the rays.
constexpr Vec2 kPictureAt{0, 52};

/// A restaurant that has just opened, with a fanfare and a burst of stars.
Object& addOpenedRestaurant(Object& panel, const RestaurantLook& restaurant) {
    Object& group = addHidden(panel, "Opened", kPictureAt);
    addPulse(addImage(group, "Picture", restaurant.open, Vec2(0), 0.7f).object(), 0.04f);
    // The group starts hidden, so showing it is what sets off the fanfare; no separate call is
    // needed.
    group.add<AudioSource>(loadSound("sounds/unlock")).playsWhenEnabled = true;
    addGroup(group, "Stars")
        .add<ParticleEmitter>(ParticleStyle{.sprite = loadSprite("icons/star"),
                                            .burst = 36,
                                            .lifeSeconds = 1.8f,
                                            .velocity = {0, 260},
                                            .velocitySpread = {460, 300},
                                            .gravity = {0, -620},
                                            .startScale = 0.6f,
                                            .endScale = 0.25f,
                                            .spin = 260});
    return group;
}

// The rays are added first and so lie behind the pictures. The restaurants are pushed in the order
// of kRestaurantLooks, which makes an index into restaurantPictures an unlock index.
void addPictures(Object& panel, MedalsInfoPop& popup) {
    Image& rays = addImage(panel, "Rays", "ui/rays", kPictureAt, 0.72f);
    rays.color = look::kGold;
    rays.object().add<RaysAnimation>();

    popup.keysPicture = addIcon(panel, "Key", "icons/key", kPictureAt, 140).object();
    addSway(*popup.keysPicture, 8, 2);
    for (const RestaurantLook& restaurant : kRestaurantLooks) {
        popup.restaurantPictures.push_back(addOpenedRestaurant(panel, restaurant));
    }
}

/// Reads "Buy", so many keys, so many gems.
void addBuyButton(Object& panel, MedalsInfoPop& popup) {
    popup.buyMadelsBtn = addButton(panel, "BuyBtn", {.slice = look::kBlueButton, .size = {290, 68}},
                                   popupFoot(panel, 104), callTo(popup, &MedalsInfoPop::BtnBuyClick));
    Object& button = popup.buyMadelsBtn->object();
    // The parts are laid out by hand from the centre of the button: the text boxes and icons run
    // from -128 to 129, inside the half width of 145. A wider part means moving its neighbours.
    addText(button, "Text", "Buy", {-100, 4}, {56, 44}, look::label(27));
    popup.mLevelsCountText = addText(button, "Count", "", {-54, 4}, {34, 44}, look::label(27));
    addIcon(button, "Key", "icons/key", {-18, 4}, 40);
    addText(button, "For", "for", {22, 3}, {36, 44}, look::label(20));
    popup.buyGemsPrice = addText(button, "Price", "", {66, 4}, {48, 44}, look::label(27));
    addIcon(button, "Gem", "icons/gem", {110, 4}, 38);
}

} // namespace

MedalsInfoPop& addKeyInfoPopup(StartManager& manager, WorldScrolling& wheel) {
    Object& root = addHidden(manager.object(), "MadelInfoPopup");
    MedalsInfoPop& popup = root.add<MedalsInfoPop>();
    Object& panel = buildPopup(
        root, {.title = "Key Info", .size = {580, 450}, .onClose = callTo(popup, &MedalsInfoPop::dismiss)});
    // The path relies on the names that buildPopup gives its children, and so does
    // "UnlockBtn/Text" on those of addButton.
    popup.titleText = panel.find("Ribbon/Title")->get<Text>();
    popup.details = addText(panel, "Details", "", {0, -116}, {460, 80}, look::body(26));
    popup.unlockBtn = addButton(panel, "UnlockBtn", {.text = "Ok", .size = {190, 68}}, popupFoot(panel), {});
    popup.unlockPlayTxt = panel.find("UnlockBtn/Text")->get<Text>();
    // Makes room for the buy button. At -154 the 190 wide button covers -249 to -59, and the 290
    // wide one at 104 covers -41 to 249, so the pair is centred with a gap of 18.
    popup.unlockBtnAsideX = -154;
    addBuyButton(panel, popup);
    addPictures(panel, popup);

    popup.openLevelList = callTo(manager, &StartManager::OpenSelectedRestaurant);
    popup.onRestaurantOpened = callTo(wheel, &WorldScrolling::GotoLatestRes);
    // The action outlives this call, so it holds handles and the loaded sound by value instead of
    // the reference parameters.
    popup.onKeysBought = [manager = Handle(manager), wheel = Handle(wheel),
                          jingle = loadSound("sounds/key")] {
        playSound(jingle);
        manager->SetKeysBar();
        wheel->SetWorldImages();
    };
    return popup;
}

} // namespace zestivo
