/*
 * Builds the popups that open when coins, gems or boosters run short. buildShortage() makes the
 * common frame, picture and message from a Shortage and hands back the panel, to which its callers
 * add their buttons. The coin and booster popups lead to the store; the gem popups show the gem
 * balance and offer a video, and of these just "BuyGemsPopup" has a store button too. A popup's
 * component goes on its root before the panel is built, because the panel's callbacks point at it.
 */
#include "scenes/shops/shortage_popups.h"

#include "progression/store/reward_panels.h"
#include "progression/store/shortage_popups.h"
#include "progression/store/store_manager.h"
#include "progression/wallet/counters.h"
#include "scenes/shops/shop_parts.h"
#include "services/ads/video_reward.h"

namespace zestivo {
namespace {

struct Shortage {
    const char* title;
    const char* picture;
    const char* message;
};

constexpr Shortage kCoins{.title = "Not enough coins",
                          .picture = "icons/coins-medium",
                          .message = "Earn more by serving customers, or pick up free coins in the store."};
constexpr Shortage kGems{.title = "Not enough gems",
                         .picture = "icons/gems-medium",
                         .message = "You need more gems for that. Watch a short video and get one for free."};
constexpr Shortage kBoosters{.title = "Need a boost?",
                             .picture = "icons/shop",
                             .message = "You have run out. The store has more boosters, and free gems too."};

// Paired buttons stand this far left and right of the middle. The 220 wide video button then spans
// 2 to 222, inside the panel's half width of 260.
constexpr float kButtonX = 112;
const ButtonFace kStoreButton{.text = "Store", .icon = "icons/shop"};
const ButtonFace kVideoButton{.text = "Free gem", .icon = "icons/video", .size = {220, 68}};

Object& buildShortage(Object& root, const Shortage& shortage, Action onClose) {
    Object& panel =
        buildPopup(root, {.title = shortage.title, .size = {520, 370}, .onClose = std::move(onClose)});
    addShowpiece(panel, "Showpiece", shortage.picture, {0, 48}, 140);
    addText(panel, "Message", shortage.message, {0, -80}, {420, 80}, look::body(24));
    return panel;
}

Object& buildGemShortage(Object& root, Action onClose) {
    Object& panel = buildShortage(root, kGems, std::move(onClose));
    // At 166 and 96 wide the counter starts at 118, just clear of the rays, which reach 140 * 1.6
    // / 2 = 112 from the middle.
    addCounter(panel, "GemsOwned", "icons/gem", {166, 104}, 96).object().add<GemsCounter>();
    return panel;
}

void buildRewardPanel(RewardPanel& rewards, const Action& close) {
    // The frame gets an empty close action here, so `close` is tied to the OK button alone.
    Object& panel = buildGemShortage(rewards.object(), {});
    addButton(panel, "OkBtn", {.text = "OK", .slice = look::kGoldButton}, popupFoot(panel, -kButtonX), close);
    addButton(panel, "Watch", kVideoButton, popupFoot(panel, kButtonX),
              callTo(rewards, &RewardPanel::GetStoreReward, video_reward::kGems));
}

BuyCoinsPop& addStoreOffer(Object& parent, const char* name, const Shortage& shortage, StoreManager& store) {
    Object& root = addHidden(parent, name);
    BuyCoinsPop& popup = root.add<BuyCoinsPop>();
    popup.StoreObj = store;
    Object& panel = buildShortage(root, shortage, callTo(popup, &BuyCoinsPop::onCloseBtn));
    addButton(panel, "OkBtn", kStoreButton, popupFoot(panel), callTo(popup, &BuyCoinsPop::onOKBtn));
    return popup;
}

} // namespace

Object& addBuyCoinsPopup(Object& parent, StoreManager& store) {
    return addStoreOffer(parent, "BuyCoinsPopUp", kCoins, store).object();
}

Object& addBuyBoosterPopup(Object& parent, StoreManager& store) {
    BuyCoinsPop& popup = addStoreOffer(parent, "BuyBoosterPopUp", kBoosters, store);
    // The coin and booster offers share one class, and this flag is what tells the component which
    // of them it serves.
    popup.isBoosterPopup = true;
    return popup.object();
}

Object& addBuyGemsPopup(Object& parent, StoreManager& store) {
    Object& root = addHidden(parent, "BuyGemsPopup");
    BuyGemsScript& popup = root.add<BuyGemsScript>();
    popup.storeObj = store;
    Object& panel = buildGemShortage(root, callTo(popup, &BuyGemsScript::CloseBtnPressed));
    // A copy, since the shared button is const and the other offers use it with its own slice.
    ButtonFace storeButton = kStoreButton;
    storeButton.slice = look::kGoldButton;
    addButton(panel, "StoreBtn", storeButton, popupFoot(panel, -kButtonX),
              callTo(popup, &BuyGemsScript::BuyGemsBtnClicked));
    addButton(panel, "Watch", kVideoButton, popupFoot(panel, kButtonX),
              callTo(popup, &BuyGemsScript::WatchAdsBtnClicked));
    return root;
}

Object& addDiamondStore(Object& parent) {
    DiamondStore& popup = addHidden(parent, "DiamondStore").add<DiamondStore>();
    buildRewardPanel(popup, callTo(popup, &DiamondStore::OnCloseButton));
    return popup.object();
}

void buildNotEnoughGemsPopup(Object& root) {
    // Unlike the functions above, this fills a root it is given and does not hide it.
    StorePrefeb& popup = root.add<StorePrefeb>();
    buildRewardPanel(popup, callTo(popup, &StorePrefeb::HideStore));
}

} // namespace zestivo
