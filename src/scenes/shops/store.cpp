/*
 * Builds the store popup, with a tab for boosters, one for free gems and one for free coins, and
 * the popup that explains a booster. addTab() makes a side button and its page and records both in
 * StoreManager::tabs, whose size sets the next button's place; the fill functions then furnish the
 * page. A purchase travels by name: the Buy button passes the booster's storeButton to
 * StoreManager::BuyBoosters, and onBought looks up the card to celebrate by the name it receives.
 */
#include "scenes/shops/store.h"

#include <fmt/core.h>

#include "common/popups/popup.h"
#include "engine/system/audio.h"
#include "progression/boosters/booster_stock.h"
#include "progression/boosters/booster_table.h"
#include "progression/boosters/boosters_info_script.h"
#include "progression/store/buy_button_animate.h"
#include "progression/store/store_manager.h"
#include "scenes/shops/booster_looks.h"
#include "scenes/shops/shop_parts.h"
#include "services/ads/video_reward.h"

namespace zestivo {
namespace {

constexpr Vec2 kPanelSize{970, 520};
// The page spans -309 to 441 across the panel, which leaves 19 after the side buttons, whose right
// edge is at -328.
constexpr Vec2 kPageAt{66, -6};
constexpr Vec2 kPageSize{750, 404};

constexpr Vec2 kFirstSideButtonAt{-386, 131};
constexpr Vec2 kSideButtonSize{116, 130};
constexpr float kSideButtonSpacing = 138;

constexpr Vec2 kCardSize{140, 364};
constexpr float kCardSpacing = 148;
/// Between the boosters for before a level and those for during one.
constexpr float kGroupGap = 18;
constexpr Vec2 kPictureAt{0, 50};

/// A tab that gives something for a video.
struct VideoOffer {
    int freeBtn;
    const char* heading;
    const char* picture;
    const char* icon;
    int amount;
    const char* otherWays;
};

constexpr VideoOffer kFreeGems{.freeBtn = StoreManager::kFreeGems,
                               .heading = "Free gems",
                               .picture = "icons/gems-large",
                               .icon = "icons/gem",
                               .amount = video_reward::kGemsPaid,
                               .otherWays =
                                   "Gems buy boosters and second chances. "
                                   "Wins, achievements and daily rewards bring more."};
constexpr VideoOffer kFreeCoins{.freeBtn = StoreManager::kFreeCoins,
                                .heading = "Free coins",
                                .picture = "icons/coins-large",
                                .icon = "icons/coin",
                                .amount = video_reward::kCoinsPaid,
                                .otherWays =
                                    "Coins upgrade your kitchens. "
                                    "Serve quickly, and your customers add a tip."};

/// Adds the side button "NAMETab", and returns the page "NAME" that it shows.
Object& addTab(Object& panel, StoreManager& store, int id, const std::string& name, const char* icon) {
    // The number of tabs so far gives the place, so the three buttons land at heights of 131, -7
    // and -145. At 130 high they leave gaps of 8.
    const Vec2 at = kFirstSideButtonAt - Vec2(0, store.tabs.size() * kSideButtonSpacing);
    Image& button = addSliced(panel, name + "Tab", look::kBlueTile, at, kSideButtonSize);
    addIcon(button.object(), "Icon", icon, {0, 18}, 66);
    addText(button.object(), "Text", name, {0, -28}, {96, 28}, look::label(21));
    makeButton(button, callTo(store, &StoreManager::OpenSelectedStore, id)).pressSound = {};

    Object& page = addGroup(panel, name, kPageAt);
    // Must run before the push below: the list is empty just for the first tab, so that page
    // starts shown and the later ones start hidden.
    page.setActive(store.tabs.empty());
    store.tabs.push_back({.id = id, .sideBtn = button, .panel = page});
    return page;
}

float cardX(int index) {
    // The division applies to the gap alone, so either group moves 9 away from the middle. Index 0
    // in the first group gives -2 * 148 - 9 = -305, and index 4 in the second gives 305. With
    // cards 140 wide such a row runs from -375 to 375, the full width of the page.
    return (index - 2) * kCardSpacing + (index < kPreLevelBoosters ? -kGroupGap : kGroupGap) / 2;
}

void addStock(Object& card, const Booster& booster) {
    addText(card, "StockLabel", "You have", {-20, -32}, {80, 24}, look::body(18));
    Object& stock = addSliced(card, "Stock", look::kPill, {42, -32}, {42, 34}).object();
    addText(stock, "Text", "0", Vec2(0), {32, 28}, look::label(21)).object().add<BoosterStockLabel>(booster);

    Object& note = addGroup(card, "Locked", {0, -78});
    note.add<BoosterLockNote>(booster);
    addIcon(note, "Icon", "icons/lock", {-42, 0}, 30);
    addText(note, "Text", fmt::format("Level {}", booster.unlockLevel + 1), {16, -1}, {80, 24},
            look::label(19));
}

void addBoosterCard(Object& page, StoreManager& store, int index) {
    const Booster& booster = kBoosters[index];
    // The card is named after storeButton because onBought searches the page by that name.
    Object& card =
        addSliced(page, std::string(booster.storeButton), look::kCard, {cardX(index), -20}, kCardSize)
            .object();
    addImage(card, "Glow", "level/glow", kPictureAt, 1.3f);
    addText(card, "Title", kBoosterLooks[index].title, {0, 130}, {112, 52}, look::body(21));
    // Looks are read with the booster's index, so kBoosterLooks has to keep the order of
    // kBoosters. The info popup, opened with the same index, relies on it too.
    addIcon(card, "Picture", kBoosterLooks[index].icon, kPictureAt, 100);
    addStock(card, booster);

    // The icon straddles the top right corner: centred at 52, 176 and 38 high, it rises 13 above
    // the card's top edge at 182.
    Image& info = addIcon(card, "Info", "icons/info", {kCardSize.x / 2 - 18, kCardSize.y / 2 - 6}, 38);
    makeButton(info, callTo(store, &StoreManager::OpenBoosterInfoPopup, index)).pressSound = {};

    const ButtonFace price{.text = std::to_string(booster.gems), .icon = "icons/gem", .size = {124, 64}};
    addButton(card, "Buy", price, {0, -140}, callTo(store, &StoreManager::BuyBoosters, booster.storeButton))
        .pressSound = {};
    addSparkles(card, kPictureAt);
}

void fillBoostersPage(Object& page, StoreManager& store) {
    const TextStyle heading = look::label(23, look::kGold);
    addText(page, "Before", "For a whole level", {cardX(1), 190}, {300, 30}, heading);
    // The headings suit three boosters before a level and two during one: cards 3 and 4 then stand
    // at 157 and 305, which centres this heading at 231, and the other sits over card 1.
    addText(page, "During", "For a busy moment", {(cardX(3) + cardX(4)) / 2, 190}, {280, 30}, heading);
    for (int index = 0; index < std::ssize(kBoosters); ++index) {
        addBoosterCard(page, store, index);
    }
    // The callback outlives this function, so it keeps its own Handle to the page and a sound
    // loaded once, here.
    store.onBought = [cards = Handle(page), sound = loadSound("sounds/purchase")](std::string_view button) {
        playSound(sound, SharedPreferences::effectsVolumn.get());
        celebratePurchase(*cards->find(button));
    };
}

void fillVideoPage(Object& page, StoreManager& store, const VideoOffer& offer) {
    constexpr float kColumn = 176;
    addSliced(page, "Card", look::kCard, Vec2(0), kPageSize);
    addShowpiece(page, "Showpiece", offer.picture, {-182, 0}, 230);
    addText(page, "Heading", offer.heading, {kColumn, 136}, {320, 60}, look::title(46));
    addIcon(page, "Icon", offer.icon, {kColumn - 48, 66}, 66);
    TextStyle amount = look::label(46);
    // Left aligned so that the figure begins next to the icon whatever its length: the icon ends
    // at 161 and the text box starts at 170.
    amount.align = Align::Left;
    addText(page, "Amount", fmt::format("+{}", offer.amount), {kColumn + 54, 66}, {120, 60}, amount);

    const ButtonFace face{.text = "Watch video", .icon = "icons/video", .size = {280, 76}};
    addButton(page, "Watch", face, {kColumn, -22},
              callTo(store, &StoreManager::ShowRewardedAd, offer.freeBtn))
        .object()
        .add<BuyButtonAnimate>();
    addText(page, "OtherWays", offer.otherWays, {kColumn, -122}, {330, 90}, look::body(21));
}

} // namespace

StoreManager& addStore(Object& parent) {
    Object& root = addHidden(parent, "Store");
    StoreManager& store = root.add<StoreManager>();
    store.ButtonPressed = loadSound("sounds/button");
    store.selectedSideBtn = loadSprite(look::kGoldTile.sprite);
    store.otherSideBtn = loadSprite(look::kBlueTile.sprite);

    Object& panel = buildPopup(
        root, {.title = "Store", .size = kPanelSize, .onClose = callTo(store, &StoreManager::onCloseBtn)});
    addBalances(panel);
    fillBoostersPage(addTab(panel, store, StoreManager::kBoostersTab, "Boosters", "icons/booster-cupcake"),
                     store);
    fillVideoPage(addTab(panel, store, StoreManager::kGemsTab, "Gems", "icons/gem"), store, kFreeGems);
    fillVideoPage(addTab(panel, store, StoreManager::kCoinsTab, "Coins", "icons/coin"), store, kFreeCoins);
    // Matches the page that addTab() left shown; the other side buttons keep the blue tile they
    // were built with.
    store.tabs.front().sideBtn->sprite = store.selectedSideBtn;
    return store;
}

void buildBoosterInfoPopup(Object& root) {
    BoostersInfoScript& info = root.add<BoostersInfoScript>();
    for (const BoosterLook& booster : kBoosterLooks) {
        info.boostersTitles.emplace_back(booster.title);
        info.boostersSprites.push_back(loadSprite(booster.icon));
    }
    Object& panel = buildPopup(root, {.title = "Booster", .size = {480, 390}});
    // Has to follow buildPopup(), since nothing earlier in this function puts a Popup on the root.
    root.get<Popup>()->destroysWhenClosed = true;
    info.title = panel.find("Ribbon/Title")->get<Text>();
    info.BoosterImage = addShowpiece(panel, "Booster", kBoosterLooks.front().icon, {0, 56}, 130);
    info.BoosterInfoText = addText(panel, "Message", "", {0, -82}, {390, 100}, look::body(24));
    addButton(panel, "OkBtn", {.text = "OK"}, popupFoot(panel),
              callTo(info, &BoostersInfoScript::OkButtonPressed));
}

} // namespace zestivo
