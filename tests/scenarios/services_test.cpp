/*
 * Drives the profile popup, sharing, the consent popup and the move to the background through
 * button presses, then checks stored values, the test device and the recorded notifications. The
 * scenarios share a fixture that skips the story and the lessons, so each begins at the world
 * screen or a popup above it. Restarts inside a scenario separate what is stored from what lasted
 * only for one run.
 */
#include <gmock/gmock.h>

#include "data/settings.h"
#include "engine/core/clock.h"
#include "support/scenario.h"
#include "support/scripted_services.h"
#include "support/world_steps.h"

namespace zestivo {
namespace {

namespace keys = SharedPreferences;

class OutsideServicesInPlay : public Scenario {
protected:
    OutsideServicesInPlay() { skipStoryAndLessons(); }

    void setAddresses() {
        Settings addresses;
        addresses.storeHost = "store.example";
        addresses.policyUrl = "https://zestivo.example/privacy";
        useSettings(addresses);
    }

    void openProfile() {
        goToWorldScreen(*this);
        press("ProfileBtn");
        stepSeconds(0.5);
    }

    void pressTwice(std::string_view pathEnd) {
        // The point is taken before the first press, because that press may remove the button and
        // leave no path to look up. The second tap then lands on whatever is there by now.
        const Vec2 point = picturePoint(*findByPath(pathEnd));
        press(pathEnd);
        tap(point);
        step(2);
    }
};

TEST_F(OutsideServicesInPlay, LoggingInPaysAndOutlastsARestart) {
    openProfile();
    const int coins = keys::coinsCount.get();
    const int gems = keys::diamondsCount.get();
    EXPECT_FALSE(findByPath("ProfilePopup/Bg/Share")) << "there is no store page to share";
    press("LoginLogout");
    // The dialog stops game time, and cancelling has to start it again without paying anything.
    EXPECT_EQ(timeScale(), 0);
    pressWhenReady("Dialog/Bg/Cancel");
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(keys::coinsCount.get(), coins);

    pressWhenReady("FBConnectBtn");
    stepSeconds(0.5);
    pressTwice("Dialog/Bg/SignIn");
    ASSERT_TRUE(stepUntil([] { return findByText(" Chef") && findByText("Log out"); }, 2));
    // Sign-in was pressed twice but pays once: a second payment would show as 400 coins and 20
    // gems.
    EXPECT_EQ(keys::coinsCount.get(), coins + 200);
    EXPECT_EQ(keys::diamondsCount.get(), gems + 10);

    restart();
    openProfile();
    EXPECT_TRUE(findByText(" Chef"));
    // Opening the profile while still logged in must not pay the 200 again.
    EXPECT_EQ(keys::coinsCount.get(), coins + 200);

    // Closed before the button has changed, the popup is still right when it opens again.
    pressText("Log out");
    press("ProfilePopup/Bg/Close");
    pressWhenReady("ProfileBtn");
    stepSeconds(0.5);
    EXPECT_FALSE(findByText(" Chef"));
    pressText("Log in");
    EXPECT_TRUE(findByPath("SignInDialog"));
}

TEST_F(OutsideServicesInPlay, SharingPutsTheStorePageOnTheClipboard) {
    setAddresses();
    openProfile();
    press("ProfilePopup/Bg/Share");
    step(2);
    EXPECT_EQ(device().clipboard, "https://store.example/store/apps/details?id=com.orvandel");
    EXPECT_TRUE(isTextShown("clipboard"));
}

TEST_F(OutsideServicesInPlay, ConsentIsAskedForUntilItIsGivenWithTheBoxTicked) {
    // ASSERT_TRUE returns from the lambda alone, so a failed wait is recorded but the scenario
    // goes on. The flag is set after Play has appeared and before the world is entered, so the
    // world sees true whatever the start-up stored.
    const auto reachWorldWithConsentInUse = [this] {
        ASSERT_TRUE(stepUntil([] { return static_cast<bool>(findByPath("PlayBtnHolder/PlayBtn")); }));
        keys::ShowPolicyPopup.set(true);
        goToWorldScreen(*this);
    };
    reachWorldWithConsentInUse();
    EXPECT_FALSE(findByPath("PolicyLink"));
    // The box starts ticked, so this press clears it, and Ok must then leave the popup open. After
    // the restart Ok is pressed with the box untouched, and that closes it.
    pressWhenReady("Consent/Tick");
    tap(picturePoint(*findByPath("PrivacyPolicyPopup/Bg/Ok")));
    stepSeconds(1);
    EXPECT_TRUE(findByPath("PrivacyPolicyPopup"));

    restart();
    setAddresses();
    reachWorldWithConsentInUse();
    pressWhenReady("PolicyLink");
    EXPECT_THAT(device().openedAddresses, testing::ElementsAre("https://zestivo.example/privacy"));
    press("PrivacyPolicyPopup/Bg/Ok");
    stepSeconds(1);
    EXPECT_FALSE(findByPath("PrivacyPolicyPopup"));

    restart();
    // The flag is set to true once more, so only the consent already given can keep the popup
    // away.
    reachWorldWithConsentInUse();
    EXPECT_FALSE(findByPath("PrivacyPolicyPopup"));
}

TEST_F(OutsideServicesInPlay, TheBackgroundSchedulesTheDailyReminderAndThenTheRewards) {
    // The recorder has to be in place before background(), or the requests would go elsewhere.
    RecordedNotifications& reminders = script<RecordedNotifications>(outside().notifications);
    goToWorldScreen(*this);
    keys::CanReciveDailyReward.set(false);
    keys::DateForNextReward.set("2025-06-03 00:00:00");
    background();
    ASSERT_EQ(reminders.scheduled.size(), 2);
    EXPECT_EQ(reminders.scheduled[0].title, "Zestivo");
    // From noon on 2 June to midnight on 3 June is 12 hours. Rounding absorbs the seconds already
    // played.
    EXPECT_EQ(std::chrono::round<std::chrono::hours>(reminders.scheduled[1].delay).count(), 12);
}

} // namespace
} // namespace zestivo
