/*
 * Checks what the scenes have in common: the music, the tutorial gate and the popups. Each test
 * builds just the objects it needs, lets time pass with `wait` or `step`, and then looks at the
 * objects or at the speaker's record.
 */
#include "common/audio/audio_controller.h"
#include "common/popups/popup.h"
#include "common/tutorial_gate.h"
#include "data/shared_preferences.h"
#include "engine/core/clock.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace zestivo {
namespace {

using CommonTest = EngineTest;
using Played = std::vector<std::string>;

// Each track gets a sound named after its number, so the speaker's record tells which track was
// played.
void addPlayer(Object& root) {
    Object& object = root.addChild("player");
    AudioController& player = object.add<AudioController>();
    for (int track = 0; track < AudioController::kTrackCount; ++track) {
        player.sceneBackgroundSounds[track] =
            object.add<AudioSource>(loadSound("tune" + std::to_string(track)));
    }
}

TEST_F(CommonTest, OneTunePlaysAtATimeAcrossScenesAndNoneWhileTheMusicIsOff) {
    registerScene("world", addPlayer);
    registerScene("kitchen", addPlayer);
    for (const char* scene : {"world", "world", "kitchen", "world"}) {
        loadScene(scene);
        wait(3);
    }
    // Four loads, each with a player of its own, leave a single entry: the tune carries on and is
    // not started anew.
    EXPECT_EQ(speaker.played, (Played{"tune6"}));

    SharedPreferences::ISMusicOff.set(true);
    AudioController::StopAllSounds();
    AudioController::currentSoundScene = AudioController::Restaurant2;
    wait(1);
    EXPECT_TRUE(speaker.looping.empty());
    SharedPreferences::ISMusicOff.set(false);
    // The track chosen while the music was off starts one step after it is switched on.
    step();
    EXPECT_EQ(speaker.played.back(), "tune2");
    EXPECT_EQ(speaker.looping.size(), 1u);
}

TEST_F(CommonTest, ATutorialHoldsOnlyItsOwnRestaurantAndOnlyWhileItsSceneLasts) {
    registerScene("elsewhere", [](Object&) {});
    TutorialGate& tutorial = sceneRoot().addChild("tutorial").add<TutorialGate>(kFishRestaurant);
    tutorial.isTutorialActive = true;
    tutorial.tutorialID = 2;
    EXPECT_FALSE(tutorialOf(kFishRestaurant).allows(1));
    EXPECT_TRUE(tutorialOf(kBurgerRestaurant).allows(1));

    loadScene("elsewhere");
    step();
    EXPECT_FALSE(isAnyTutorialActive());
}

TEST_F(CommonTest, APopupClosesOnceEvenInAPauseAndOpensAgainUnshielded) {
    Object& object = sceneRoot().addChild("popup");
    Popup& popup = object.add<Popup>();
    popup.shield = object.addChild("shield");
    int closings = 0;
    // At scale 0 game time stands still, so the popup can close only by time that ignores the
    // scale.
    setTimeScale(0);
    popup.close(Popup::kCloseSeconds, [&] { ++closings; });
    // If this callback ran as well the sum would be 11, and if it replaced the first, 10.
    popup.close(0, [&] { closings += 10; });
    EXPECT_TRUE(popup.shield->isActive());
    wait(1);
    EXPECT_FALSE(object.isActive());
    EXPECT_EQ(closings, 1);

    object.setActive(true);
    EXPECT_FALSE(popup.isClosing() || popup.shield->isActive());
}

} // namespace
} // namespace zestivo
