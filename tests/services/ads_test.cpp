/*
 * Checks AdsMonetization: which service shows a rewarded video, what is logged, what is paid, and
 * how sound and time recover. The Ads fixture puts scripted services in place, and its tests add
 * the manager, request a video and then deliver the service's answer by hand. The HouseAds test
 * instead lets real clips run and changes the scene under them. Counters, reward type and wealth
 * live in the preferences, so tests set them to choose the service and to measure the payment.
 */
#include <gmock/gmock.h>

#include "common/popups/popup.h"
#include "data/shared_preferences.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/widget.h"
#include "services/ads/ads_monetization.h"
#include "services/stand_ins/house_clip.h"
#include "services/stand_ins/service_screen.h"
#include "support/engine_test.h"
#include "support/scripted_services.h"

namespace zestivo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
namespace keys = SharedPreferences;

// Builds the exact text the manager must log; the tests compare whole lines, so spacing and quotes
// matter.
std::string adEvent(const std::string& placement, const std::string& source, const std::string& shownAs) {
    return "Ads_Info_Event: Ad_Placement='" + placement + "' Displayed_Ad_Name='" + source +
           "' Ad_Displayed_As='" + shownAs + "'";
}

class Ads : public EngineTest {
protected:
    Ads() {
        registerTemplate("LifeCongImg", [](Object&) {});
        registerTemplate("NoAdsAwailable", [](Object& root) {
            // Without this flag a closed popup would stay on the canvas, and the test that counts
            // the canvas's children after closing would fail.
            root.add<Popup>().destroysWhenClosed = true;
            Object& ok = root.addChild("Bg").addChild("OkBtn");
            ok.add<Widget>(Vec2(100));
            ok.add<Button>();
        });
        // Popups and the life picture are placed under this canvas, which lets tests count its
        // children to learn how many are showing.
        build("Screen", [](Object& root) { addCanvas(root, "Canvas"); });
    }

    void addManager() {
        // Lives are counted in the fixture through this callback rather than in a preference.
        build("Ads", [this](Object& root) { root.add<AdsMonetization>().addLife = [this] { ++lives; }; });
        step();
    }

    void askNetworkFor(std::string_view reward) {
        // The counter decides whose turn it is: 0 belongs to the engine's service and 1 to the
        // network.
        keys::RewardedAdsCounter.set(1);
        AdsMonetization::showVideoFor(reward);
    }

    // Member initialisers run before a test's body, so the scripts are installed before addManager
    // creates the manager.
    RecordedEvents& events = script<RecordedEvents>(outside().events);
    ScriptedEngineAds& engineAds = script<ScriptedEngineAds>(outside().engineAds);
    ScriptedAdNetwork& adNetwork = script<ScriptedAdNetwork>(outside().adNetwork);
    int lives = 0;
};

TEST_F(Ads, TheServicesTakeTurnsAndBackEachOtherUp) {
    addManager();
    const std::string engineReady = adEvent("Game_Win", "Engine", "Main_Ad");

    AdsMonetization::ShowRewardedAds();
    // The engine's turn also logs its readiness as a Game_Win line, before the line of the video
    // itself; the network's turn logs one line only.
    EXPECT_THAT(events.take(), ElementsAre(engineReady, adEvent("Rewarded_Ad", "Engine", "Main_Ad")));
    AdsMonetization::ShowRewardedAds();
    EXPECT_THAT(events.take(), ElementsAre(adEvent("Rewarded_Ad", "Applovin", "Main_Ad")));

    engineAds.loaded = false;
    AdsMonetization::ShowRewardedAds();
    // It is the engine's turn again but it has no video, so both lines say BackUp_Ad and the
    // network steps in.
    EXPECT_THAT(events.take(), ElementsAre(adEvent("Game_Win", "Engine", "BackUp_Ad"),
                                           adEvent("Rewarded_Ad", "Applovin", "BackUp_Ad")));
    // The swap gives the engine a video and takes the network's away, just as the network's turn
    // comes.
    std::swap(engineAds.loaded, adNetwork.loaded);
    AdsMonetization::ShowRewardedAds();
    EXPECT_THAT(events.take(), ElementsAre(engineReady, adEvent("Rewarded_Ad", "Engine", "BackUp_Ad")));
    EXPECT_EQ(adNetwork.loads, 1);
    // The engine showed the first and fourth videos, the network the second and third.
    EXPECT_EQ(engineAds.shown, 2);
    EXPECT_EQ(adNetwork.shown, 2);
}

TEST_F(Ads, WithoutAnyVideoOnePopupSaysSoAndNothingIsPaid) {
    addManager();
    engineAds.loaded = adNetwork.loaded = false;
    for (int press = 0; press < 2; ++press) {
        // Two requests are made, and the callback fails the test if either one reaches it.
        AdsMonetization::showVideoFor(video_reward::kCoins, [] { FAIL(); });
    }
    EXPECT_EQ(events.take().back(), adEvent("Rewarded_Ad", "NoAds", "No_Ad"));
    EXPECT_EQ(keys::coinsCount.get(), 0);
    EXPECT_EQ(listenerVolume(), 1);

    // With time stopped the popup must still close. One tap has to empty the canvas, which a
    // second popup would prevent.
    setTimeScale(0);
    tap(*findObject("OkBtn"));
    wait(0.9f);
    EXPECT_EQ(findObject("Canvas")->childCount(), 0);
}

TEST_F(Ads, TheRewardTypeAtTheEndOfTheVideoIsPaidAfterTheCallback) {
    struct Case {
        const char* type;
        int coins, gems, lives;
    };
    // The video is always asked for with "coin", but RewardType is overwritten before the answer
    // arrives, so the payment shows that the type is read at the end.
    addManager();
    for (const Case& paid : {Case{"coin", 50, 0, 0},
                             {"gems", 0, 1, 0},
                             {"Freeze", 0, 1, 0},
                             {"", 0, 0, 0},
                             {"addlife", 0, 0, 1}}) {
        SCOPED_TRACE(paid.type);
        // Zero makes every round the engine's turn, which is needed because the answer below comes
        // from the engine's script.
        keys::RewardedAdsCounter.set(0);
        keys::coinsCount.set(0);
        keys::diamondsCount.set(0);
        // A value of -1 would mean the callback never ran, and one above 0 that payment came
        // first.
        int wealthAtCallback = -1;
        AdsMonetization::showVideoFor(
            "coin", [&] { wealthAtCallback = keys::coinsCount.get() + keys::diamondsCount.get(); });
        keys::RewardType.set(paid.type);
        engineAds.answer(VideoResult::Finished);

        EXPECT_EQ(wealthAtCallback, 0);
        EXPECT_EQ(keys::coinsCount.get(), paid.coins);
        EXPECT_EQ(keys::diamondsCount.get(), paid.gems);
        EXPECT_EQ(lives, paid.lives);
        // Only a paid life puts a picture on the canvas. It is the last case, so neither the
        // picture nor the life count disturbs another round.
        EXPECT_EQ(findObject("Canvas")->childCount(), paid.lives);
    }
    wait(1.4f);
    EXPECT_FALSE(findObject("LifeCongImg(copy)"));
}

TEST_F(Ads, OnlyTheEngineServicesFirstAnswerCounts) {
    using enum VideoResult;
    addManager();
    for (const VideoResult first : {Skipped, Failed, Finished}) {
        keys::RewardedAdsCounter.set(0);
        AdsMonetization::showVideoFor(video_reward::kGems);
        engineAds.answer(first);
        // This late Finished must be ignored. Gems are not reset between rounds: the skipped and
        // failed videos leave 0, so the last round ends at 1.
        engineAds.answer(Finished);
        EXPECT_EQ(keys::diamondsCount.get(), first == Finished ? 1 : 0);
    }
}

TEST_F(Ads, TheNetworkPaysOnceAVideoAndGivesTheSoundBack) {
    struct Case {
        std::vector<std::string> events;
        int gems;
    };
    // Approval earns the gem whether it comes before or after the closing event, and repeated
    // events add nothing. The INFO variant does not pay on its own account, and closing without
    // approval pays 0.
    const std::vector<Case> cases{
        {{"REWARDAPPROVEDINFO|1", "REWARDAPPROVED", "HIDDENREWARDED"}, 1},
        {{"REWARDAPPROVED", "HIDDENREWARDED", "REWARDAPPROVED", "HIDDENREWARDED"}, 1},
        {{"REWARDAPPROVED", "HIDDEN"}, 1},
        {{"HIDDENREWARDED", "REWARDAPPROVED"}, 1},
        {{"LOADEDREWARDED", "LOADREWARDEDFAILED", "HIDDENREWARDED"}, 0},
    };
    // With the connection down the engine's service is not started, while the network's script can
    // still be driven directly.
    network.reachable = false;
    addManager();
    EXPECT_FALSE(engineAds.started);

    for (const Case& video : cases) {
        SCOPED_TRACE(testing::PrintToString(video.events));
        keys::diamondsCount.set(0);
        askNetworkFor(video_reward::kGems);
        EXPECT_EQ(listenerVolume(), 0);
        for (const std::string& event : video.events) {
            adNetwork.report(event);
        }
        EXPECT_EQ(keys::diamondsCount.get(), video.gems);
        // The sound returns in every sequence, including the one that earned nothing.
        EXPECT_EQ(listenerVolume(), 1);
    }

    // When the player has switched the sound off, the end of a video must leave it off.
    keys::ISVolumeOff.set(true);
    askNetworkFor(video_reward::kLife);
    adNetwork.report("HIDDENREWARDED");
    EXPECT_EQ(listenerVolume(), 0);
    EXPECT_FALSE(findObject("LifeCongImg(copy)")) << "a skipped video pays no life";
}

TEST_F(Ads, TheAdPointsOnlyRecordTheOpportunity) {
    // Runs the three ad points in a fixed order and returns just the events of this pass, since
    // take empties the record.
    const auto passAll = [this] {
        AdsMonetization::ShowPauseAds();
        AdsMonetization::ShowGameOverAds();
        AdsMonetization::ShowAdsAtGameWin();
        return events.take();
    };
    const std::string win = adEvent("Game_Win", "NoAds", "No_Ad");
    const std::string startUp = adEvent("StartUp_Ads", "NoAds", "No_Ad");
    EXPECT_THAT(passAll(), IsEmpty());
    EXPECT_THAT(passAll(), IsEmpty());

    keys::ADsForFirstTime.set(false);
    for (const IntKey& placement : {keys::Placement1Ads, keys::Placement2Ads, keys::Placement3Ads}) {
        placement.set(1);
    }
    // Once the points are enabled they fire at different rates: the win point in all three passes,
    // the start-up line from the second on, and the game-over line in the second only. Each says
    // NoAds, as no video is shown.
    EXPECT_THAT(passAll(), ElementsAre(win));
    EXPECT_THAT(passAll(), ElementsAre(startUp, adEvent("Gameloose_Ads", "NoAds", "No_Ad"), win));
    EXPECT_THAT(passAll(), ElementsAre(startUp, win));
}

// Leaves out the scripted services of the Ads fixture, so a requested video is a HouseClip that
// runs in time.
class HouseAds : public EngineTest {};

TEST_F(HouseAds, AClipThatLosesItsScenePaysNothingAndLeavesTheGameRunningAndAudible) {
    registerTemplate(HouseClip::kTemplate, [](Object& root) {
        root.add<HouseClip>();
        root.add<ServiceScreen>();
    });
    registerScene("Next", [](Object&) {});
    // The music shares an object with the manager, and its volume is read again after the scene
    // change, so that object has to outlive the scene.
    const Handle<AudioSource> music = build("Ads", [](Object& root) {
                                          root.add<AdsMonetization>();
                                          root.add<AudioSource>(loadSound("music/world")).setLoop(true);
                                      })->get<AudioSource>();
    music->play();
    AdsMonetization::CacheApplovinRewardedAds();

    // Two requests in a row fall to different services, so both are tested for an interrupted
    // clip.
    for (int service = 0; service < 2; ++service) {
        AdsMonetization::showVideoFor(video_reward::kCoins);
        wait(1);
        EXPECT_EQ(timeScale(), 0);
        EXPECT_EQ(music->volume(), 0);

        loadScene("Next");
        // Waiting for the clip's full length shows that no payment arrives even at the moment it
        // would have ended.
        wait(HouseClip::kSeconds);
        EXPECT_EQ(keys::coinsCount.get(), 0);
        EXPECT_EQ(timeScale(), 1);
        EXPECT_EQ(listenerVolume(), 1);
        EXPECT_EQ(music->volume(), 1);
    }
}

} // namespace
} // namespace zestivo
