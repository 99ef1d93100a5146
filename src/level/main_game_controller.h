#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/templates.h"
#include "engine/system/assets.h"
#include "level/serving/live_item_cap.h"

namespace zestivo {

inline constexpr int kSeatCount = 4;

/// Runs one level from its set-up to its result, on the object "GameController". It holds what the rest of
/// the level reads, and hands the work to a clock, a spawner, the boosters, the offers and the finish. A
/// scene may leave any of its objects unset.
class MainGameController final : public Component {
public:
    enum class GameOverReason { COINS, NLC, LIKES, TRASH, BURN, TIME, DISHES };
    using IngredientsInfo = LiveItemCap;
    using SideOrderInfo = LiveItemCap;

    MainGameController();
    ~MainGameController() override;

    static inline Published<MainGameController> Instance;

    /// The level's length in seconds since its scene loaded; set before the scene loads.
    static inline RunLocal<float> gameTimer{90};
    static inline RunLocal<bool> gameIsFinished;
    static inline RunLocal<GameOverReason> gameoverReason;
    static inline RunLocal<bool> canShowOutOfCustomerPop;

    /// Prices and tips together.
    static inline RunLocal<int> totalMoneyMade;
    static inline RunLocal<int> moneyMade;
    static inline RunLocal<int> tipEarned;
    /// What the win gave.
    static inline RunLocal<int> totalGemsMade;
    static inline RunLocal<bool> isMedalCollected;

    /// By ingredient id, less 1.
    static inline RunLocal<std::array<IngredientsInfo, 4>> mainIngredientsInfo;
    static inline RunLocal<std::array<SideOrderInfo, 1>> sideOrderInfo;
    static LiveItemCap& capOf(int ingredientId) { return mainIngredientsInfo->at(ingredientId - 1); }
    static LiveItemCap& sideOrderCap() { return sideOrderInfo->front(); }

    // The delivery tray

    static constexpr int maxSlotState = 4;
    static inline RunLocal<int> deliveryQueueItems;
    static inline RunLocal<std::vector<int>> deliveryQueueItemsContent;
    static inline RunLocal<bool> deliveryQueueIsFull;

    // Set by the scene: the screens

    /// Its panels are found by name: "EndGamePanel", "GameWinPanel", "TrashMsg", "LeavingMsg", "BurnMsg",
    /// "AddTime-Popup", "OutOfCustomers", "BuyBoosterPopUp", "BuyGemsPopup", "Store" and "AchievementsPopup".
    Handle<Object> canvas;
    /// Carries a Text.
    Handle<Object> timeText;
    Handle<Object> restaurantClosedBoard;
    Handle<Object> pauseBtn;
    Handle<Object> blackScreen;
    Handle<Object> AnimSnow;
    Handle<Object> UpgradeKitchenPopup;
    /// Played on the AudioSource of the controller's object.
    Sound timeEndSfx;
    Sound winSfx;
    Sound loseSfx;

    // Set by the scene: the seats

    std::vector<Template> customers;
    std::array<Vec3, kSeatCount> seatPositions{};
    std::array<Handle<Object>, kSeatCount> CollectableCoins;
    Template AnimSparkle;

    // Set by the scene: the kitchen. What is bought or unlocked is activated at set-up.

    std::vector<Handle<Object>> drinksInfo;
    /// Carries a PictureRenderer, which shows the picture of the highest drink part that is bought.
    Handle<Object> drinksDispenser;
    std::vector<Sprite> drinksDispenserUpgrades;
    std::vector<Handle<Object>> kitchenMainDishCookingWare;
    std::vector<Handle<Object>> kitchenEntreeDishCookingWare;
    /// The covers over cookware, each hidden once its slot is bought.
    std::vector<Handle<Object>> kitchenMainDishCookingWareWindow;
    std::vector<Handle<Object>> kitchenEntreeDishCookingWareWindow;
    /// Hidden during set-up, and all shown in the first frame.
    std::vector<Handle<Object>> AllFoodItems;
    Handle<Object> Dressings01;
    Handle<Object> Dressings02;
    Handle<Object> Dressings03;
    Handle<Object> SideOrderDish;
    Handle<Object> AppetizerPart01;
    Handle<Object> AppetizerPart02;

    // The level's state

    int selectedRes = 0;
    /// The global level, and the level within the restaurant.
    int currentLevel = 0;
    int CurrentLevelOrg = 0;
    std::array<bool, kSeatCount> availableSeatForCustomers{};
    /// The player has refused a continue offer.
    bool dontShowMessageAgain = false;

    /// The finish has begun; from then on no offer opens and the game cannot be paused.
    bool isFinishing() const;
    /// A child of the canvas, or empty.
    Handle<Object> panel(std::string_view name) const;
    void showPanel(std::string_view name, bool shown = true) const;

    void ShowLoadingScreen();
    void TakeBackToLevelScreen();
    void OpenStore();

    // Boosters

    void FreezeCustomerPatience();
    void StartCandies();
    void FillCustomerPatience();
    void FreezeTime();
    void PauseTimeDuringTutorial();

    // Offers

    /// Stops the game and opens the panel of a broken ban (NLC, TRASH or BURN) with its price. False when the
    /// level has no such ban, an offer has been refused, or the finish has begun.
    bool offerContinue(GameOverReason ban);
    void ContinueWithGems();
    void HideGameFinishMsg();
    /// A name that begins with "AddTime" buys; any other refuses.
    void OnAddTimePopupButtons(std::string_view BtnName);
    void ShowOutOfCustomersPop();

    // Buttons of the result popups

    void UpgradeClicked();
    void UpgradeClickedFromKitchenUGTutorial() { UpgradeClicked(); }
    void CrossClicked();
    void checkWhichAchievementAvailable();
    void onAchievementButtonInsideRestaurants();
    void openAchievements();

private:
    struct Crew;

    void onWake() override;
    void onFirstFrame() override;
    void onFrame() override;
    Routine StartGame();
    /// Closes the restaurant, ends the level or offers more time, when one of them is due.
    void judgeProgress();
    void showClosedBoard() const;

    std::unique_ptr<Crew> crew_;
    Handle<Object> loadingScreen_;
    /// Three stars are reached, so nobody else comes in.
    bool isClosed_ = false;
};

} // namespace zestivo
