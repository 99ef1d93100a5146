/*
 * Builds the bar at the top of the world screen with coins, gems, keys and hearts, the store
 * button beside the wheel, and the template of the full lives popup. A counter is a text on a
 * pill, and the helpers go from the text to its parent to make the whole pill a button. Coins,
 * gems and lives get a component on the text itself, while the key text is handed to the start
 * manager. The hearts and their sprites go to LifeController.
 */
#include "scenes/start/world_bar.h"

#include "engine/scene/templates.h"
#include "frontend/world/start_manager.h"
#include "progression/lives/life_displays.h"
#include "progression/store/store_manager.h"
#include "progression/wallet/counters.h"
#include "scenes/kit/motions.h"
#include "scenes/kit/popup_frame.h"
#include "scenes/kit/tile_button.h"

namespace zestivo {
namespace {

// Should stay odd: the row is centred with a whole-number division, so an even count would sit
// half a heart to the left.
constexpr int kHearts = 5;

/// Makes a button of the pill that a counter's text is on.
Button& makePillButton(const Text& counter, Action onClick) {
    // Works only while the text is a direct child of the pill and the pill has a Widget.
    return makeButton(*counter.object().parent()->get<Widget>(), std::move(onClick));
}

/// A balance whose plus leads to its tab of the store.
Object& addBalance(Object& bar, std::string name, const char* icon, float x, float width, Action openStore) {
    constexpr float kPlusSide = 32;
    Text& counter = addCounter(bar, std::move(name), icon, {x, 0}, width);
    // Makes room for the plus: the text loses 16 of its width and moves 6.4 to the left. On the
    // coin pill, 152 wide, the plus is centred at 69.6 and so reaches 9.6 past the edge at 76.
    counter.size.x -= kPlusSide / 2;
    counter.object().localPosition.x -= kPlusSide / 5;
    addIcon(*counter.object().parent(), "Plus", "icons/plus", {width / 2 - kPlusSide / 5, 0}, kPlusSide);
    makePillButton(counter, std::move(openStore)).pressSound = {};
    // Returns the text's object and not the pill, so that the caller can put the counting
    // component on it.
    return counter.object();
}

// Appends from left to right, so an index into the list counts hearts from the left. A second call
// for the same list would double it.
void addHeartRow(Object& parent, Vec2 at, float side, std::vector<Handle<Image>>& hearts) {
    for (int index = 0; index < kHearts; ++index) {
        const float x = static_cast<float>(index - kHearts / 2) * side;
        hearts.push_back(addIcon(parent, "Heart", "icons/heart", at + Vec2(x, 0), side));
    }
}

void addHearts(Object& bar, float x, LifeController& lives) {
    Text& label = addCounter(bar, "Hearts", "icons/heart", {x, 0}, 196);
    Object& pill = *label.object().parent();
    label.object().add<LIFESAddCounter>();
    // With hearts of 21 around -14, the row ends at 38.5. The label, 48 wide at 64, starts at 40
    // and ends at 88, within the pill's half width of 98.
    label.object().localPosition.x = 64;
    label.size.x = 48;
    label.style = look::label(19);
    addHeartRow(pill, {-14, 0}, 21, lives.Heart);
    // The pill's own icon, apart from the five in the row. The controller also gets the plain and
    // the unlimited heart sprites.
    lives.HeartBtn = pill.find("Icon")->get<Image>();
    lives.HeartOn = loadSprite("icons/heart");
    lives.UnlimitedHeartBtn = loadSprite("icons/heart-infinite");
    makePillButton(label, callTo(lives, &LifeController::ShowBuyLifePopup));
}

void addStoreButton(StartManager& manager) {
    const ButtonFace face{.text = "Store", .icon = "icons/shop", .slice = look::kGoldTile};
    addTileButton(manager.object(), "StoreBtn", face, {-470, -238},
                  callTo(manager, &StartManager::StoreBtnClicked))
        .pressSound = {};
}

void buildFullLivesPopup(Object& root) {
    Object& panel = buildPopup(root, {.title = "Full Lives", .size = {460, 340}});
    Object& heart = addIcon(panel, "Heart", "icons/heart", {0, 48}, 130).object();
    addPulse(heart, 0.1f, 0.9f);
    // The count hangs on the heart and so pulses with it.
    addText(heart, "Count", "", {0, 4}, {70, 60}, look::label(46)).object().add<Counter_>();
    addText(panel, "Message", "Your lives never run out. Cook for as long as you like!", {0, -60}, {360, 76},
            look::body(24));
    addButton(panel, "OkBTN", {.text = "Ok"}, popupFoot(panel), {});
}

} // namespace

void addWorldBar(StartManager& manager, LifeController& lives) {
    Object& bar = addGroup(manager.object(), "TopBar", {0, 264});
    // The pills are placed by hand: coins cover -500 to -348, gems -306 to -182, keys -140 to -4
    // and hearts 224 to 420. Check the neighbours when a width changes.
    addBalance(bar, "Coins", "icons/coin", -424, 152,
               callTo(manager, &StartManager::OpenSpecificStore, StoreManager::kCoinsTab))
        .add<CoinsCounter>();
    addBalance(bar, "Gems", "icons/gem", -244, 124,
               callTo(manager, &StartManager::OpenSpecificStore, StoreManager::kGemsTab))
        .add<GemsCounter>();

    Text& keyCount = addCounter(bar, "KeyBar", "icons/key", {-72, 0}, 136);
    makePillButton(keyCount, callTo(manager, &StartManager::OpenKeyInfoPopup));
    // No component keeps this text up to date, so the manager has to be told when keys change, as
    // the key popup does through SetKeysBar.
    manager.medalTxt = keyCount;

    addHearts(bar, 322, lives);
    addStoreButton(manager);
}

// The name comes from LifeController, so that the template and its user cannot drift apart.
void registerFullLivesPopup() {
    registerTemplate(LifeController::kPopupTemplate, buildFullLivesPopup);
}

} // namespace zestivo
