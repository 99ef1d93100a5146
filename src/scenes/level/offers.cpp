/*
 * Builds the hidden panels that offer to go on for gems when a level is about to end: a lost
 * customer, wasted food, burnt food, no time left and no customers left. An Offer holds the words,
 * the icon and the price, and buildOffer turns it into a popup with an accept and a refuse action.
 * The first three share the controller's second chance, the time offer passes a word for the
 * choice, and the customers offer has a component of its own.
 */
#include "data/game_data.h"
#include "level/main_game_controller.h"
#include "level/pause/time_hold.h"
#include "level/popups/out_of_customers.h"
#include "level/popups/show_burn_msg.h"
#include "progression/wallet/counters.h"
#include "scenes/kit/motions.h"
#include "scenes/kit/popup_frame.h"
#include "scenes/kit/spotlight.h"
#include "scenes/level/shell_parts.h"

namespace zestivo {
namespace {

/// Something that gems buy when the level would otherwise end.
struct Offer {
    const char* title;
    const char* icon;
    const char* message;
    /// On the button, before the price.
    const char* gain = "Play on";
    /// The controller writes the price of a second chance as it opens the panel.
    int price = GameData::gemsToContinueFirstTime;
};

// This offer and the next two keep the default gain and price, since all three buy the same second
// chance.
constexpr Offer kLostCustomer{.title = "Don't go!",
                              .icon = "icons/angry",
                              .message = "A customer gave up waiting, and this level lets you lose none."};
constexpr Offer kTrash{.title = "What a waste!",
                       .icon = "icons/no-trash",
                       .message = "Food went into the bin, and this level lets you throw none away."};
constexpr Offer kBurn{.title = "It burnt!",
                      .icon = "icons/burnt",
                      .message = "Food was left on the heat too long, and this level lets you burn none."};
// The 30 seconds appear only as text, in the message and on the button; nothing here passes the
// number on. The same holds for the 3 customers below, so change the words along with the rule.
constexpr Offer kMoreTime{.title = "Time's up!",
                          .icon = "icons/clock-plus",
                          .message = "You have not reached the target yet. Stay open 30 seconds longer?",
                          .gain = "+30 sec",
                          .price = GameData::AddtimePrice};
constexpr Offer kMoreCustomers{.title = "Out of customers",
                               .icon = "icons/customers-plus",
                               .message = "You have not reached the target yet. Invite 3 more customers?",
                               .gain = "Invite 3",
                               .price = GameData::OutOfCustomersPrice};

constexpr Vec2 kIconAt{0, 62};
constexpr float kSpotlightRadius = 84;
// The shield covers the popup for this long and then goes at once, without fading.
constexpr float kDeafSeconds = 0.45f;

void addAcceptButton(Object& panel, const Offer& offer, Action accept) {
    Object& button =
        addButton(panel, "Continue", {.size = {236, 68}}, popupFoot(panel, 88), std::move(accept)).object();
    // The gain stands left of the centre and the gem right of it. The price is a child of the gem,
    // so its place counts from there: 42 + 39 puts it at 81, within the button's half width of
    // 118.
    addText(button, "Text", offer.gain, {-44, 4}, {112, 48}, look::label(28));
    Object& gem = addIcon(button, "GemIcon", "icons/gem", {42, 4}, 40).object();
    addText(gem, "GemText", std::to_string(offer.price), {39, 0}, {42, 48}, look::label(28));
}

// Refusing is taken by reference and copied, because both the cross and "Give up" need it;
// accepting has a single button and is moved along.
void buildOffer(Object& root, const Offer& offer, Action accept, const Action& refuse) {
    // It opens under busy fingers: a tap meant for the kitchen must neither pay nor give up.
    const Track deafAtFirst{"Shield", Property::Active, {{0, 1}, {kDeafSeconds, 0, Ease::Step}}};
    Object& panel = buildPopup(
        root, {.title = offer.title, .size = {500, 370}, .onClose = refuse, .tracks = {deafAtFirst}});
    // The rays share the icon's place and are added before it, so that they shine out from behind.
    addImage(panel, "Rays", "ui/rays", kIconAt, 0.42f).color = look::kGold;
    addPulse(addIcon(panel, "Icon", offer.icon, kIconAt, 112).object());
    // Shows the player's gems next to the price while deciding.
    addCounter(panel, "Gems", "icons/gem", {164, 96}, 96).object().add<GemsCounter>();
    addText(panel, "Message", offer.message, {0, -62}, {410, 84}, look::body(25));
    // With the accept button the row is symmetric: 164 wide around -124 and 236 wide around 88
    // span -206 to 206, with a gap of 12.
    addButton(panel, "GiveUp", {.text = "Give up", .slice = look::kRedButton, .size = {164, 68}},
              popupFoot(panel, -124), refuse);
    addAcceptButton(panel, offer, std::move(accept));
}

Object& addSecondChance(Object& canvas, const char* name, const Offer& offer,
                        MainGameController& controller) {
    Object& root = addHidden(canvas, name);
    // On the root, so the hold is present just as long as the panel is shown.
    root.add<TimeHold>();
    // The three second chances bind the same two methods without an argument, so the controller
    // has to know by itself which panel is open.
    buildOffer(root, offer, callTo(controller, &MainGameController::ContinueWithGems),
               callTo(controller, &MainGameController::HideGameFinishMsg));
    return root;
}

/// For an offer whose shade is the spotlight on what went wrong.
Object& withoutShade(Object& popup) {
    // Changes only the alpha: the backdrop's object stays in place. The popup must come from
    // buildPopup, which supplies "Backdrop".
    popup.find("Backdrop")->get<Image>()->color.a = 0;
    return popup;
}

void addBurnOffer(Object& root, Object& canvas, MainGameController& controller) {
    ShowBurnMsg& message = root.addChild("Targets").add<ShowBurnMsg>();
    // Added to the canvas before the message, so that the spotlight lies under the panel.
    message.burnBlack = addSpotlight(canvas, "burnBlack", kSpotlightRadius);
    message.burnBlack->setActive(false);
    message.BurnMessage = withoutShade(addSecondChance(canvas, "BurnMsg", kBurn, controller));
}

void addTimeOffer(Object& canvas, MainGameController& controller) {
    Object& root = addHidden(canvas, "AddTime-Popup");
    root.add<TimeHold>();
    // One method receives both answers and tells them apart by this word, so the spelling must
    // match what it compares with.
    buildOffer(root, kMoreTime, callTo(controller, &MainGameController::OnAddTimePopupButtons, "AddTime"),
               callTo(controller, &MainGameController::OnAddTimePopupButtons, "Close"));
}

void addCustomersOffer(Object& canvas) {
    Object& root = addHidden(canvas, "OutOfCustomers");
    OutOfCustomers& offer = root.add<OutOfCustomers>();
    // A faint shade of its own, apart from the popup's backdrop. It carries the hold instead of
    // the root, so the root can be active while the hold is not.
    offer.BlackBg = addBackdrop(root, "BlackBg", look::kShade.withAlpha(0.1f)).object();
    offer.BlackBg->add<TimeHold>();
    offer.BlackBg->setActive(false);
    // Comes after the shade, so the panel is drawn over it.
    buildOffer(root, kMoreCustomers, callTo(offer, &OutOfCustomers::onOkBtn),
               callTo(offer, &OutOfCustomers::onCloseBtn));
}

} // namespace

void addOffers(Object& root, Object& canvas, MainGameController& controller) {
    addCustomersOffer(canvas);
    addTimeOffer(canvas, controller);
    // The customer's own spotlight darkens the kitchen here, and a second shade would dim the
    // customer as well. The trash offer has no spotlight and keeps its backdrop.
    withoutShade(addSecondChance(canvas, "LeavingMsg", kLostCustomer, controller));
    addSecondChance(canvas, "TrashMsg", kTrash, controller);
    addBurnOffer(root, canvas, controller);
}

} // namespace zestivo
