/*
 * Steps the story through its pages by stopping and restarting one animation. An event of that
 * animation calls PauseAnimation, which counts the page and starts its reading time; when the time
 * is up, or Next is pressed, runOn lets the animation go on to the next stop. Next on the last
 * page stores the choice of the first level and the tutorial's starting state, and then brings up
 * the loading screen.
 */
#include "frontend/story/story_text_typing.h"

#include "common/audio/audio_controller.h"
#include "common/choice.h"
#include "common/scene_request.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/motion/animator.h"
#include "engine/system/preferences.h"
#include "frontend/story/text_writter.h"
#include "level/main_game_controller.h"
#include "level/targets/target_handler.h"
#include "progression/keys/level_progress.h"

namespace zestivo {
namespace {

namespace keys = SharedPreferences;

constexpr int kHospitalPage = 2;
constexpr int kStreetPage = 3;
constexpr float kStreetAnimationSeconds = 2.5f;
constexpr float kLingerSeconds = 0.5f;

constexpr const char* kFirstLevelScene = "5-Cookie-Restaurant";
constexpr int kFirstLevelCoins = 55;
constexpr float kFirstLevelSeconds = 150;

/// Does all that the world screen and the level popup would have done on the way to the level.
void chooseFirstLevel() {
    lockLevelsOnFirstRun();
    Choice::selectedRestaurant = GameData::FirstRestaurantNumber;
    Choice::selectedresIndex = 0;
    Choice::selectedLevel = 0;
    Choice::lUR = keys::latestUnlockedRestaurant.get();
    Choice::lURIndex = unlockIndexOf(Choice::lUR);
    keys::SelectedRestaurant.set(GameData::FirstRestaurantNumber);
    keys::SelectedLevel.set(0);
    keys::SelectedLevelOrg.set(0);

    GameData::InitLevelTables();
    GameData::InitCookingTimers();
    TargetHandler::set({.coins = kFirstLevelCoins});
    MainGameController::gameTimer = kFirstLevelSeconds;
}

// Marks each step of this tutorial as not done and sets its counter back to zero, so the first
// level starts it from the beginning.
void armWalkThrough() {
    for (int step = 0; step < keys::TutRes05.size; ++step) {
        keys::TutRes05[step].set(false);
    }
    keys::FirstLevelCounter.set(0);
}

} // namespace

void StoryTextTyping::onWake() {
    nextBtn1->setActive(false);
    nextBtn2->setActive(false);
}

void StoryTextTyping::PauseAnimation() {
    object().get<Animator>()->speed = 0;
    // The street page is left out because SetStory3Animation starts its text itself, once its own
    // animation has had 2.5 seconds.
    if (++stopingCounter_ != kStreetPage) {
        StartTypingText();
    }
}

void StoryTextTyping::SetStory3Animation() {
    story3Anim->get<Animator>()->setEnabled(true);
    story3Anim->get<AudioSource>()->setEnabled(true);
    after(kStreetAnimationSeconds, callTo(*this, &StoryTextTyping::StartTypingText));
}

void StoryTextTyping::StartTypingText() {
    page_ = start(showPage());
}

Routine StoryTextTyping::showPage() {
    (stopingCounter_ == kHospitalPage ? nextBtn2 : nextBtn1)->setActive(true);
    // Pages count from 1 and texts from 0. With a pause of 0.05, 100 letters hold the page for
    // about 5 seconds, plus the half second below.
    for (int letters = countLetters(alltext.at(stopingCounter_ - 1)); letters > 0; --letters) {
        co_await waitSeconds(letterPause);
    }
    co_await waitSeconds(kLingerSeconds);
    runOn();
}

void StoryTextTyping::runOn() {
    // The last page keeps its button, as pressing it is the only way on to the level.
    if (stopingCounter_ != kPages) {
        nextBtn1->setActive(false);
        nextBtn2->setActive(false);
    }
    object().get<Animator>()->speed = 1;
}

void StoryTextTyping::NextBtnIsPressed() {
    skipAudioSource->play();
    object().get<AudioSource>()->stop();
    if (stopingCounter_ == kPages) {
        finish();
    } else {
        // Without this the old page's routine would run out later, hide the next page's button and
        // cut that page short.
        page_.stop();
        runOn();
    }
}

void StoryTextTyping::finish() {
    chooseFirstLevel();
    armWalkThrough();
    keys::isStoryFinished.set(true);
    preferences::save();

    // The name has to be set before the loading screen is activated, because SceneLoader reads it
    // on being enabled.
    SceneRequest::SceneToBeLoaded = kFirstLevelScene;
    loadingScreen->setActive(true);
    AudioController::SetBackgroundMusicVolumn(1);
    // The last page may still be talking behind the loading screen.
    object().setActive(false);
}

} // namespace zestivo
