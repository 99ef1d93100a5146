/*
 * Fills the level popup from the stored selection as it opens, then starts a routine that holds
 * the lessons back until the popup is uncovered. The global level picks the title and the lessons,
 * while the level within the restaurant picks the stars, the key and the urging of the upgrade
 * button. Both must therefore be stored before the popup is enabled.
 */
#include "frontend/levels/select_level_popup.h"

#include "common/popups/popup.h"
#include "common/world_tutorial_gate.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "engine/input/pointer_listener.h"
#include "engine/motion/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/widget.h"
#include "progression/keys/level_progress.h"
#include "progression/keys/medil_manger.h"

namespace zestivo {
namespace {

namespace keys = SharedPreferences;

constexpr float kLessonDelay = 0.9f;

/// The lesson that introduces a booster, which hands over a gift of it.
struct BoosterLesson {
    int globalLevel;
    int step;
};

constexpr std::array<BoosterLesson, 3> kBoosterLessons{{
    {GameData::FirstBoosterUnlockLevel, WorldTutorialGate::kBurnProofPanStep},
    {GameData::ThirdBoosterUnlockLevel, WorldTutorialGate::kFastCookingStep},
    {GameData::FifthBoosterUnlockLevel, WorldTutorialGate::kDoubleProfitStep},
}};

/// From this level of each restaurant on, the upgrade button calls attention to itself.
constexpr int kFirstLevelToUrgeUpgrade = 4;
constexpr Vec3 kUpgradePunch{0.2f, 0, 0};
constexpr float kUpgradePunchSeconds = 3.5f;

/// On the later breakfast levels too, for a player who started its own level before the lesson came up.
bool isKitchenLessonDue() {
    // The test is for this level or later, so a missed lesson still comes up, until its completion
    // is stored.
    return !keys::isUpgradeTutCompleted.get() && keys::SelectedRestaurant.get() == kBreakfastRestaurant &&
           keys::SelectedLevel.get() >= GameData::RunKitchenUpgradeTutorialAtLevel;
}

} // namespace

void SelectLevelPopup::onEnable() {
    GameData::InitRequiredStarsForMedals();
    GameData::InitCookingTimers();

    const int globalLevel = keys::SelectedLevel.get();
    MedilManger::instace->checkIfCurrentLevelIsPlayedAndNoMedil(globalLevel);
    // Stored levels count from zero, so 0 reads "Level: 1".
    LevelText->text = fmt::format("Level: {}", globalLevel + 1);
    showStarsAndKey();
    // This looks at the chosen level and the button below at the highest unlocked one, so
    // replaying an early level keeps the button usable while this object stays hidden.
    TimeToUpgrade->setActive(globalLevel > GameData::RunKitchenUpgradeTutorialAtLevel);
    UpgradeBtn->setInteractable(keys::HighestLevelUnlocked.get() >=
                                GameData::RunKitchenUpgradeTutorialAtLevel);
    start(ShowTargetTutorial());
}

void SelectLevelPopup::showStarsAndKey() {
    const int restaurant = keys::SelectedRestaurant.get();
    const int level = keys::SelectedLevelOrg.get();
    const int stars = keys::restaurantAndLevels(restaurant, level).get();
    for (int star = 0; star < std::ssize(earnedStars); ++star) {
        // Two stars light slots 0 and 1 and leave slot 2 hidden; zero hides them all.
        earnedStars[star]->setActive(star < stars);
    }
    const int required = GameData::RequiredStarsForMedal->at(level);
    keyHint->text = hasKey(restaurant, level) ? "The key is yours!"
                                              : fmt::format("Earn {} {} to win the key", required,
                                                            required == 1 ? "star" : "stars");
}

/// Nothing lies over it: no other popup, no lesson and no loading screen.
bool SelectLevelPopup::isInFront() const {
    // The kitchen upgrades uncover it as they slide away, but cannot be opened again until they are gone.
    if (KitchenUpgradePopup && KitchenUpgradePopup->isActive()) {
        return false;
    }
    // The front object at this position has to be the popup or something inside it. An empty
    // result counts as covered, so the lessons go on waiting.
    const std::vector<Handle<Object>> reached = objectsReachedAt(object().position());
    return !reached.empty() && reached.front()->getInParents<SelectLevelPopup>();
}

Routine SelectLevelPopup::ShowTargetTutorial() {
    co_await waitSeconds(kLessonDelay);
    co_await waitUntil([this] { return isInFront(); });
    // The player may have closed the popup during the waits above, and a lesson must not start on
    // one that is going away.
    if (object().get<Popup>()->isClosing()) {
        co_return;
    }
    WorldTutorialGate& tutorial = worldTutorial();
    tutorial.ShowTargetsTutorial();

    const int globalLevel = keys::SelectedLevel.get();
    if (isKitchenLessonDue()) {
        tutorial.ShowThisTutorial(WorldTutorialGate::kKitchenUpgradeStep);
    }
    for (const BoosterLesson& lesson : kBoosterLessons) {
        // A booster's lesson needs an exact match, so it comes up on its own level only, and no
        // more once its step is stored as done.
        if (lesson.globalLevel == globalLevel && !keys::TutLevelScreen[lesson.step].get()) {
            tutorial.ShowThisTutorial(lesson.step);
        }
    }
}

void SelectLevelPopup::onFrame() {
    if (keys::SelectedLevelOrg.get() >= kFirstLevelToUrgeUpgrade) {
        punchScale(UpgradeBtn->object(), kUpgradePunch, kUpgradePunchSeconds);
    }
}

void SelectLevelPopup::onUpgradeBtn() {
    const WorldTutorialGate& tutorial = worldTutorial();
    // While a tutorial is active the button answers only at the advice step, so that the upgrades
    // cannot open in the middle of another lesson.
    if (tutorial.isTutorialActive && tutorial.tutorialID != WorldTutorialGate::kKitchenAdviceStep) {
        return;
    }
    logInfo("Upgrade btn is clicked");
    if (KitchenUpgradePopup) {
        KitchenUpgradePopup->setActive(true);
    }
}

void SelectLevelPopup::onCloseBtn() {
    closePopupOf(*this);
}

} // namespace zestivo
