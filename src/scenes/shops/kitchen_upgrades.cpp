/*
 * Builds the popup where the player picks a kitchen item and upgrades it. The builders make the
 * objects and store them on the components that drive them later: KitchenUpgrade for the screen,
 * KitchenUpgradeItems for a restaurant, UpgradeItem for a card and UpgradeConfirmation for the
 * details on the right. A press on a card reaches KitchenUpgrade::OnClick with the item's id, and
 * the Upgrade button reaches OnUpgradeBtn on the same screen. When the screen calls onUpgraded
 * with a card's slot, that card celebrates. The item pictures are asked for by paths that
 * registerUpgradePictures() sets up.
 */
#include "scenes/shops/kitchen_upgrades.h"

#include <fmt/core.h>

#include "common/family.h"
#include "progression/upgrades/kitchen_upgrade.h"
#include "scenes/kit/motions.h"
#include "scenes/kitchens/kitchen_layout.h"
#include "scenes/shops/shop_parts.h"

namespace zestivo {
namespace {

/// What a kitchen calls its items, in the order of their ids.
struct ItemTitles {
    int restaurant;
    // A kitchen with fewer than six items, such as breakfast with its three, leaves the remaining
    // pointers null, so an index must stay below that kitchen's item count.
    std::array<const char*, 6> titles;
};

constexpr ItemTitles kTitles[] = {
    {kBreakfastRestaurant, {"Frying pans", "Serving plates", "Coffee machine"}},
    {kFishRestaurant, {"Fish plates", "Prawn plates", "Fish pans", "Prawn grills", "Chip fryer", "Lemonade"}},
    {kBistroRestaurant,
     {"Steak plates", "Chicken plates", "Steak pans", "Roasting dishes", "Soup pot", "Grape juice"}},
    {kDonutRestaurant,
     {"Donut boxes", "Waffle plates", "Donut fryers", "Waffle irons", "Banana sticks", "Milkshakes"}},
    {kPizzaRestaurant,
     {"Pizza boards", "Lasagna dishes", "Pizza ovens", "Lasagna ovens", "Garlic bread", "Grape juice"}},
    {kBurgerRestaurant,
     {"Burger plates", "Hot dog trays", "Burger grills", "Sausage grills", "Fries", "Soda fountain"}},
    {kIndianRestaurant,
     {"Samosa plates", "Tikka plates", "Samosa pans", "Tikka grills", "Jalebi pan", "Mango lassi"}},
};

constexpr Vec2 kPanelSize{970, 520};
// The cards span 580, from -444 to 136 in the panel, and the details run from 152 to 444. That
// leaves 16 between them and 41 at either side of the 970 wide panel.
constexpr Vec2 kCardsAt{-154, 0};
constexpr float kCardHeight = 196;

struct CardPlace {
    Vec2 at;
    // Columns are 196 apart, so a 188 wide card leaves a gap of 8. The breakfast cards fill the
    // same 580 with two of 286 above one of 580.
    float width = 188;
};

/// By item id: the main dish above the entree.
constexpr std::array<CardPlace, 6> kCardPlaces{{{.at = {-196, 102}},
                                                {.at = {-196, -102}},
                                                {.at = {0, 102}},
                                                {.at = {0, -102}},
                                                {.at = {196, 102}},
                                                {.at = {196, -102}}}};
/// In the order of the items.
constexpr std::array<CardPlace, 3> kBreakfastCardPlaces{
    {{{-147, 102}, 286}, {{147, 102}, 286}, {{0, -102}, 580}}};

constexpr Vec2 kPictureAt{0, 14};
constexpr Vec2 kPriceAt{0, -72};
constexpr Color kBetterColor = Color::hex(0xb6f06a);
constexpr Color kTooDearColor = Color::hex(0xd93a2b);

StarRating addStars(Object& parent, Vec2 at, float side) {
    Object& row = addGroup(parent, "Stars", at);
    StarRating rating{.row = row};
    // The offset puts index 1 in the middle: with a side of 21 the stars stand at -21, 0 and 21.
    // An earned star is a child of its empty one, so hiding it leaves the empty star in place.
    for (int index = 0; index < std::ssize(rating.stars); ++index) {
        Object& empty = addIcon(row, "Star", "ui/star-empty", {(index - 1) * side, 0}, side).object();
        rating.stars[index] = addIcon(empty, "Earned", "ui/star", Vec2(0), side).object();
    }
    return rating;
}

// Place and title go by the index in the restaurant's item list, while the object's name, the
// press and ItemID go by the item's id, so that list has to run in the order of the tables above.
UpgradeItem& addCard(Object& kitchen, KitchenUpgrade& screen, int restaurant, int index) {
    const KitchenItem& item = kitchenItemsOf(restaurant)[index];
    const bool isBreakfast = restaurant == kBreakfastRestaurant;
    const CardPlace& place = isBreakfast ? kBreakfastCardPlaces[index] : kCardPlaces[index];
    const Vec2 size{place.width, kCardHeight};
    Image& face = addSliced(kitchen, fmt::format("Item{}", item.id), look::kCard, place.at, size);
    makeButton(face, callTo(screen, &KitchenUpgrade::OnClick, item.id)).pressSound = {};

    Object& card = face.object();
    UpgradeItem& slot = card.add<UpgradeItem>();
    slot.ItemID = item.id;
    slot.title = rowOf(kTitles, restaurant).titles[index];
    slot.plainCard = face.sprite;
    slot.selectedCard = loadSprite(look::kSelectedCard.sprite);
    slot.priceColor = look::kInk;
    slot.tooDearColor = kTooDearColor;

    addText(card, "Title", slot.title, {0, 77}, {size.x - 48, 26}, look::body(20));
    slot.picture =
        addIcon(card, "Picture", upgradePicturePath(restaurant, item.id, 1), kPictureAt + Vec2(0, 2), 112);
    slot.rating = addStars(card, {0, -42}, 21);
    slot.priceText = addCounter(card, "Price", "icons/coin", kPriceAt + Vec2(4, 0), 128);
    slot.priceText->style = {.size = 27};
    // Found by the name given to addCounter() above, so the two must match. The scale shrinks the
    // whole tag, which makes the 128 wide counter about 110 wide.
    slot.priceTag = card.find("Price");
    slot.priceTag->localScale = {0.86f, 0.86f, 1};
    // This name is an alias from registerUpgradePictures().
    slot.threeStar = addImage(card, "ThreeStar", "3StarRibbon", kPriceAt + Vec2(0, 8), 1.25f).object();
    // Tests whether an unlock level is there at all, so a level of 0 still gets a lock. Breakfast
    // cards get none, and their slot.lock is left unset.
    if (item.unlocksAt && !isBreakfast) {
        slot.lock = addLevelLock(card, "Lock", kPictureAt, globalLevelOf(restaurant, *item.unlocksAt));
        slot.lock->localScale = {1.25f, 1.25f, 1};
    }
    slot.corner = addGroup(card, "Corner", {isBreakfast ? -92 : -68, 38});
    // celebratePurchase() finds this and the card's "Picture" by name, so a card needs both before
    // the screen calls onUpgraded.
    addSparkles(card, kPictureAt);
    return slot;
}

KitchenUpgradeItems& addKitchenCards(Object& panel, KitchenUpgrade& screen, int restaurant) {
    // The kitchens share one place, so two of them shown together would overlap.
    Object& kitchen = addHidden(panel, fmt::format("Kitchen{}", restaurant), kCardsAt);
    KitchenUpgradeItems& cards = kitchen.add<KitchenUpgradeItems>();
    for (int index = 0; index < std::ssize(kitchenItemsOf(restaurant)); ++index) {
        cards.slots.push_back(addCard(kitchen, screen, restaurant, index));
    }
    return cards;
}

/// One figure before and after the upgrade, as the children "Before" and "After".
Object& addChangeRow(Object& info, const char* name, const char* icon, const char* label, float y) {
    Object& row = addGroup(info, name, {0, y});
    addIcon(row, "Icon", icon, {-100, 0}, 38);
    addText(row, "Label", label, {-34, 0}, {84, 30}, look::body(20, Align::Left));
    addText(row, "Before", "", {30, 0}, {32, 34}, look::label(27));
    addIcon(row, "Arrow", "icons/arrow-right", {64, 0}, 30).color = look::kGold;
    addText(row, "After", "", {98, 0}, {32, 34}, look::label(27, kBetterColor));
    return row;
}

void addItemInfo(Object& details, UpgradeConfirmation& panel) {
    Object& info = addSliced(details, "ItemInfo", look::kSpeech, {0, -70}, {264, 104}).object();
    panel.dishAmount = addChangeRow(info, "Places", "icons/dish", "Capacity", 21);
    panel.BeforeText_Dish = panel.dishAmount->find("Before")->get<Text>();
    panel.AfterText_Dish = panel.dishAmount->find("After")->get<Text>();
    panel.CookingTime = addChangeRow(info, "CookingTime", "icons/clock", "Seconds", -21);
    panel.BeforeText_Time = panel.CookingTime->find("Before")->get<Text>();
    panel.AfterText_Time = panel.CookingTime->find("After")->get<Text>();
    // The description takes up the same area as the two rows, so the rows have to be hidden while
    // it has text.
    panel.discpTxt = addText(info, "Description", "", {0, 1}, {232, 80}, look::body(22));
}

void addDetails(Object& panel, KitchenUpgrade& screen) {
    Object& details = addSliced(panel, "Details", look::kCard, {298, 0}, {292, 400}).object();
    UpgradeConfirmation& confirmation = details.add<UpgradeConfirmation>();
    screen.confirmation = confirmation;

    confirmation.selectedItemImg = addShowpiece(details, "SelectedItem", "icons/upgrade", {0, 84}, 150);
    confirmation.title = addText(details, "Title", "", {0, 170}, {260, 40}, look::title(29));
    confirmation.lockImg = addIcon(details, "Lock", "icons/lock", {70, 56}, 64).object();
    confirmation.rating = addStars(details, {0, 3}, 34);
    addItemInfo(details, confirmation);

    const ButtonFace face{.text = "Upgrade", .icon = "icons/upgrade", .size = {230, 66}};
    screen.upgradeBtn =
        addButton(details, "UpgradeBtn", face, {0, -160}, callTo(screen, &KitchenUpgrade::OnUpgradeBtn));
}

} // namespace

KitchenUpgrade& addKitchenUpgrades(Object& parent, Action onBack) {
    Object& root = addHidden(parent, "KitchenUpgrades");
    KitchenUpgrade& screen = root.add<KitchenUpgrade>();
    screen.buttonClicked = loadSound("sounds/button");
    screen.itemUpgradedSound = loadSound("sounds/upgrade");
    screen.onUpgraded = [](UpgradeItem& slot) { celebratePurchase(slot.object()); };

    Object& panel = buildPopup(root, {.title = "Kitchen", .size = kPanelSize, .onClose = std::move(onBack)});
    addBalances(panel);
    // A restaurant in this list needs a row in kTitles, and its number is the index into Kitchens.
    for (const RestaurantInfo& restaurant : kRestaurants) {
        screen.Kitchens[restaurant.number] = addKitchenCards(panel, screen, restaurant.number);
    }
    addDetails(panel, screen);

    screen.recommendedIcon = addImage(panel, "Recommended", "ui/recommended", Vec2(0), 0.9f).object();
    addBob(*screen.recommendedIcon, 8, 0.9f);

    addButton(panel, "Continue", {.text = "Continue", .slice = look::kBlueButton}, popupFoot(panel),
              callTo(screen, &KitchenUpgrade::OnContinueButton))
        .pressSound = {};
    return screen;
}

void registerUpgradePictures() {
    aliasAsset("3StarRibbon", "ui/three-star-ribbon");
    for (const RestaurantInfo& restaurant : kRestaurants) {
        for (const KitchenItem& item : kitchenItemsOf(restaurant.number)) {
            for (int level = 1; level <= item.topLevel; ++level) {
                const std::string path = upgradePicturePath(restaurant.number, item.id, level);
                // Takes what follows the last slash: a path ending in "/pan-2" would give "pan-2",
                // aliased to "upgrade-pan-2" in the kitchen's sheet. With no slash, rfind() gives
                // npos, adding one wraps to 0 and the whole path is used.
                const std::string id = path.substr(path.rfind('/') + 1);
                aliasAsset(path, fmt::format("{}/upgrade-{}", kitchenLayoutOf(restaurant.number).sheet, id));
            }
        }
    }
}

} // namespace zestivo
