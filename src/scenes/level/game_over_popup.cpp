/*
 * Builds the hidden popup for a lost level: the verdict, the coins card, two buttons that pay for
 * watching a video, the kitchen upgrade, and Replay and Continue. The shared result popup supplies
 * the panel, its ribbon and the group for the lower buttons, and this code finds those by name and
 * fills them. The buttons report to the GameOverPopup component on the root, which also keeps the
 * parts it has to change later.
 */
#include "level/popups/result_popups.h"
#include "progression/wallet/counters.h"
#include "scenes/kit/motions.h"
#include "scenes/level/result_popups.h"
#include "services/ads/video_reward.h"

namespace zestivo {
namespace {

constexpr float kSecondsUntilButtons = 0.6f;
// The card and the buttons beside it share this height: the video buttons sit at -16 and the
// upgrade at -82, so buttons 58 high leave a gap of 8.
constexpr float kCardY = -44;
constexpr TextStyle kVerdict{.size = 40, .color = Color::hex(0xd63c30)};

/// "Watch a video for this much of that."
void addVideoButton(Object& panel, std::string name, const char* reward, int amount, float x, Action watch) {
    Object& button = addButton(panel, std::move(name), {.slice = look::kBlueButton, .size = {150, 58}},
                               {x, kCardY + 28}, std::move(watch))
                         .object();
    addIcon(button, "Video", "icons/video", {-45, 4}, 36);
    // The amount is the one that the reward code pays, so the label follows it: 5 would read "+5".
    addText(button, "Text", "+" + std::to_string(amount), {-1, 4}, {48, 36}, look::label(23));
    addIcon(button, "Reward", reward, {43, 4}, 34);
}

/// Where a video's reward is seen to arrive.
void addWallet(Object& root) {
    // Both wallets hang on the root and not on the panel, with their places given in pixels of the
    // picture, 64 apart.
    addCounter(root, "Coins", "icons/coin", pictureToCanvas({110, 40})).object().add<CoinsCounter>();
    addCounter(root, "Gems", "icons/gem", pictureToCanvas({110, 104})).object().add<GemsCounter>();
}

} // namespace

Object& addGameOverPopup(Object& canvas) {
    Object& root = addHidden(canvas, "EndGamePanel");
    GameOverPopup& popup = root.add<GameOverPopup>();
    // Must come before the lookups of "Ribbon/Title" and "Buttons", which exist only once the
    // frame is built.
    Object& panel = buildResultPopup(root, {.title = "Level", .size = {540, 396}}, kSecondsUntilButtons);
    popup.levelNumber = panel.find("Ribbon/Title")->get<Text>();
    // Stands beside the panel: its centre at -400 lies beyond the panel's left edge at -270.
    popup.chef = addImage(root, "Chef", "ui/chef-sad", {-400, -176}, 1.4f).object();
    addBob(*popup.chef, 4, 3);
    addWallet(root);

    addText(panel, "Verdict", "Not this time!", {0, 110}, {440, 54}, kVerdict);
    addText(panel, "Reason", "A rule of this level was broken.", {0, 62}, {460, 36}, look::body(24))
        .object()
        .add<GameOverTarget>();
    popup.CoinsCount = addRewardCard(panel, "Coins", "icons/coin", {-166, kCardY});

    // The video buttons stand 160 apart and are 150 wide. The upgrade button is centred under the
    // pair: (-18 + 142) / 2 is 62.
    addVideoButton(panel, "FreeCoins", "icons/coin", video_reward::kCoinsPaid, -18,
                   callTo(popup, &GameOverPopup::FreeCoinsBtnPressed));
    addVideoButton(panel, "FreeGems", "icons/gem", video_reward::kGemsPaid, 142,
                   callTo(popup, &GameOverPopup::FreeGemsBtnPressed));
    // Kept as an object, so that the popup can reach the whole button and not just its text.
    popup.KitchenUpgradeBtn = addButton(panel, "Upgrade",
                                        {.text = "Upgrade kitchen",
                                         .icon = "icons/upgrade",
                                         .slice = look::kGoldButton,
                                         .size = {270, 58}},
                                        {62, kCardY - 38}, callTo(popup, &GameOverPopup::onUpgradeBtn))
                                  .object();

    Object& buttons = *panel.find("Buttons");
    // Placed relative to the frame's group, so the two stay centred as a pair wherever the frame
    // puts it.
    addButton(buttons, "Replay", {.text = "Replay", .icon = "icons/replay", .slice = look::kBlueButton},
              {-108, 0}, callTo(popup, &GameOverPopup::onReplayBtn));
    addButton(buttons, "Continue", {.text = "Continue"}, {108, 0},
              callTo(popup, &GameOverPopup::onContinueBtn));
    addRateButton(panel, GameOverButtonControl::RateBtn);
    return root;
}

} // namespace zestivo
