#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "common/popups/popup.h"
#include "data/shared_preferences.h"
#include "engine/system/calendar.h"
#include "services/analytics/facebook_analytics.h"
#include "services/leaderboard/leaderboard.h"
#include "services/notifications/my_local_notifications.h"
#include "services/rating/sbr_controller.h"
#include "services/rating/sbr_popup.h"
#include "services/social/fb_lsi_script.h"
#include "services/stand_ins/event_file.h"
#include "services/stand_ins/local_profile.h"
#include "services/stand_ins/notification_file.h"
#include "services/stand_ins/score_file.h"
#include "support/engine_test.h"
#include "support/scripted_services.h"

namespace zestivo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
namespace keys = SharedPreferences;

class Services : public EngineTest {
protected:
    // The scene owns the component, so the reference is good only while that object lives and the
    // engine is not restarted.
    template <class T>
    T& add() {
        // `template` is needed because the lambda makes the type of this expression depend on T.
        return *build("Service", [](Object& root) { root.add<T>(); })->template get<T>();
    }

    std::filesystem::path dataFile(const char* name) {
        return std::filesystem::path(device.dataFolder()) / name;
    }

    // A missing file reads as an empty text, because its stream is at the end from the start.
    std::string contentsOf(const char* name) {
        std::ifstream file(dataFile(name));
        return {std::istreambuf_iterator<char>(file), {}};
    }
};

TEST_F(Services, EventsSpellOutTheirCodes) {
    using namespace analytics;
    RecordedEvents& events = script<RecordedEvents>(outside().events);
    FaceBookAnalytics::FBAnalyticsKitchenUpgrade(5, 3, 120, 1, 2, false);
    FaceBookAnalytics::FBAnalyticsGameOver(Finish::Lose, 2, 7, 0, 35, true, false);
    FaceBookAnalytics::FBAnalyticsBooster(Booster::CupCake, BoosterAction::Used, 12);
    FaceBookAnalytics::FBAnalyticsSaveMe(Offer::Refused, Mishap::Burn);
    FaceBookAnalytics::FBAnalyticsMissingKey(Keys::Bought, 2);
    FaceBookAnalytics::FBAnalyticsGemsUsage(GemsFor::Continue, 10, 4, 6, 41);
    // Different numbers show where each argument lands: the fourth, 4, comes out last as
    // Highest_Unlock_Level, after the 5 and the 6.
    FaceBookAnalytics::FBAnalyticsQuitGame("2-Fish", 1, 2, 3, 4, 5, 6);
    // The casts pass raw codes: 9 has to come out as 'Closed_Popup' and -1 as an empty text.
    FaceBookAnalytics::FBAnalyticsRate(Rating(9), RatingType(-1), 0);
    // Names and texts are compared letter for letter, down to the trailing space in
    // 'Buy_Keys_With_Gems_in '. Parameters whose names begin with "fb_" are absent because take()
    // leaves them out.
    EXPECT_THAT(
        events.take(),
        ElementsAre("New_KitchenUpgrade_Event: Res_Level_Num='5-3' Kitchen_Item_Id='1-2' CoinsSpend=120 "
                    "Kitchen_Fully_Upgrade=false",
                    "Game_Over_Event: Game_finish_Status='Game_Lose' Res_Level_Num='2-7' Stars_Count_Event=0 "
                    "Coins_Gained=35 Level_Already_Played=true Madel_Obtained=false",
                    "Boosters_Use_Event: Booster_Type='CupCake_Booser' Action_Performed='Used_Booster' "
                    "Level_Number=12",
                    "New_Save_Me_Event: Action_Performed='Replay/CloseMessage' Save_Me_From='Burn_Message'",
                    "Missing_key_Event: Action_Performed='Buy_Keys_With_Gems_in ' Keys_Count=2",
                    "Daily_Reward_collect_Event: Res_Level_Num='4-6' Highest_Unlock_Level=41 "
                    "Action_Performed=4 Gems_Used=10",
                    "Application_is_Quite: Game_Quite_Screen='2-Fish' Available_Coins=1 Available_Gems=2 "
                    "Remaining_Lifes=3 Level_Number=5 Restaurent_Number=6 Highest_Unlock_Level=4",
                    "Rate_Us_Event: Action_Performed='Closed_Popup' RateType='' Stars_Given_By_User=0"));
}

TEST_F(Services, EventsGoToAFileOfBoundedSize) {
    // One byte short of the limit, so the next event cannot fit: it has to end up alone in kName,
    // with a file under kOlderName beside it. The temporary stream closes at the end of this
    // statement, so the bytes are written before the event is recorded.
    std::ofstream(dataFile(EventFile::kName)) << std::string(EventFile::kMostBytes - 1, '\n');
    FaceBookAnalytics::FBAnalyticsFbLogin(true);
    EXPECT_EQ(contentsOf(EventFile::kName),
              R"({"event":"Facebook_Log_Events","value":1.0,"parameters":{"fb_content_id":"Facebook Login!",)"
              R"("fb_description":"This Event is Called when FaceBook is loggedIn or logged Out.",)"
              R"("Is_Login":true,"fb_success":1}})"
              "\n");
    EXPECT_TRUE(exists(dataFile(EventFile::kOlderName)));
}

TEST_F(Services, EveryLoginPaysOnceAndGivesTimeBack) {
    struct Case {
        SocialAnswer answer;
        bool signsIn;
        // A running total over the attempts: each good login adds 200 coins and 200 / 20 = 10
        // diamonds.
        int coinsAfter;
    };
    // Replaced before the component is added, since `showGame` stays empty until start() is called
    // on this very object.
    ScriptedSocialNetwork& social = script<ScriptedSocialNetwork>(outside().social);
    Fb_LSI_Script& login = add<Fb_LSI_Script>();
    for (const Case& attempt : {Case{{.error = "no line"}, false, 0},
                                {{.cancelled = true}, false, 0},
                                {{}, true, 200},
                                {{}, true, 400}}) {
        login.FbLogout();
        // Half speed rather than 1, to tell giving back the earlier speed from merely setting the
        // normal one.
        setTimeScale(0.5f);
        login.FBlogin();
        social.showGame(false);
        // The repeat comes while time already stands at 0. It must not replace the remembered 0.5,
        // or the answer would bring back 0.
        social.showGame(false);
        EXPECT_EQ(timeScale(), 0);

        // Set before the answer, so that the network agrees with it if the handler asks.
        social.signedIn = attempt.signsIn;
        social.answerSignIn(attempt.answer);
        // The second delivery must pay nothing: the totals are 200 and 400, not 400 and 800.
        social.answerSignIn(attempt.answer);
        EXPECT_EQ(timeScale(), 0.5f);
        EXPECT_EQ(login.IsLoggedIn, attempt.signsIn);
        EXPECT_EQ(keys::coinsCount.get(), attempt.coinsAfter);
        EXPECT_EQ(keys::diamondsCount.get(), attempt.coinsAfter / 20);
    }

    // at() throws if no login has asked for the name. An answer without entries comes first, then
    // the name, then a failure, which must leave "Ada" in place.
    social.queries.at(SocialNetwork::kNameQuery)({});
    social.queries.at(SocialNetwork::kNameQuery)({.entries = {{"first_name", "Ada"}}});
    social.queries.at(SocialNetwork::kNameQuery)({.error = "no line"});
    EXPECT_EQ(login.ProfileName, "Ada");
}

TEST_F(Services, OnlyTheFirstShareAfterAnAchievementBoastsOfIt) {
    ScriptedSocialNetwork& social = script<ScriptedSocialNetwork>(outside().social);
    Fb_LSI_Script& login = add<Fb_LSI_Script>();
    // The first share uses the flag up, so the second gets the ordinary title although the test
    // changes nothing between them.
    keys::forAchievements.set(true);
    login.Share();
    login.Share();
    EXPECT_THAT(social.shared,
                ElementsAre(Field(&SharedLink::title, "this is achivement Message for facebook"),
                            Field(&SharedLink::title, "Am i uploading")));
}

TEST_F(Services, ScoresAreReportedOnlyAfterSigningIn) {
    ScriptedScores& scores = script<ScriptedScores>(outside().scores);
    Leaderboard& board = add<Leaderboard>();
    // The board gets a frame to ask for authentication; `answerAuthentication` is empty until it
    // has.
    step();
    scores.answerAuthentication(false);
    // Posted after a refusal, this score is dropped for good: the later success must not bring it
    // back.
    board.PostScore(1);
    scores.answerAuthentication(true);
    board.PostScore(2);
    EXPECT_THAT(scores.reported, ElementsAre(2));
}

TEST_F(Services, TheStandInsStartAfreshFromDamagedFiles) {
    // Text that breaks off, valid JSON that is not an object, and an object whose values have the
    // wrong types.
    for (const char* damage :
         {"{\"sched", "[1]", R"({"scheduled": 3, "signedIn": "x", "Board": ["x", {}]})"}) {
        SCOPED_TRACE(damage);
        for (const char* name : {ScoreFile::kName, NotificationFile::kName, LocalProfile::kFile}) {
            // Opening the file cuts it to nothing, so what the round before has stored is gone.
            std::ofstream(dataFile(name)) << damage;
        }
        LocalProfile profile;
        profile.start([] {}, [](bool) {});
        EXPECT_FALSE(profile.isSignedIn());

        // The fake clock stands at 12:00, so 15 hours later is 03:00 on the next day.
        NotificationFile().schedule({.delay = 15h, .title = "Zestivo", .message = "Hello", .accent = {}});
        EXPECT_THAT(contentsOf(NotificationFile::kName), HasSubstr("2026-03-11 03:00:00"));

        for (int score = 0; score < 12; ++score) {
            // A new ScoreFile for each call, so the scores can pass from one to the next only
            // through the file. Of 0 to 11 the ten best stay, highest first, and 0 and 1 fall out.
            ScoreFile().report("Board", score, [](bool stored) { EXPECT_TRUE(stored); });
        }
        std::vector<int> best;
        ScoreFile().loadScores("Board", [&best](const std::vector<int>& scores) { best = scores; });
        EXPECT_THAT(best, ElementsAre(11, 10, 9, 8, 7, 6, 5, 4, 3, 2));
    }
}

TEST_F(Services, GoingToTheBackgroundLeavesBothReminders) {
    struct Case {
        std::chrono::seconds untilNextReward;
        bool rewardWaits;
        bool hasLivesHolder;
        std::vector<std::chrono::seconds> delays;
    };
    // A reward 13 hours off gets a reminder at 13h, or after 20 minutes if one already waits; 1
    // hour off or long past, it gets none. Without a lives holder the 15h reminder falls away.
    const std::vector<Case> cases{
        {13h, false, true, {15h, 13h}}, {13h, true, true, {15h, 20min}}, {13h, false, false, {13h}},
        {1h, false, true, {15h}},       {-48h, false, true, {15h}},
    };
    RecordedNotifications& service = script<RecordedNotifications>(outside().notifications);
    // Null until the loop below, so neither callback may run during the first step().
    const Case* now = nullptr;
    keys::GameTitle.set("Zestivo");
    build("Notifications", [&now](Object& root) {
        root.add<LifeNotification>().hasLivesHolder = [&now] { return now->hasLivesHolder; };
        root.add<MyLocalNotifications>().nextRewardDate = [&now] {
            return localNow() + now->untilNextReward;
        };
    });
    step();
    // An assertion, because the next line reads element 0.
    ASSERT_THAT(service.scheduled, ElementsAre(Field(&Notification::title, "Zestivo")));
    const std::string dailyMessage = service.scheduled[0].message;

    for (const Case& trip : cases) {
        now = &trip;
        keys::CanReciveDailyReward.set(trip.rewardWaits);
        // Both signals are sent, yet each reminder may appear just once: the delays are compared
        // as whole lists, in order.
        engine->setFocused(false);
        engine->setPaused(true);
        std::vector<std::chrono::seconds> delays;
        for (const Notification& reminder : service.scheduled) {
            delays.push_back(reminder.delay);
            // The 15h reminder, and no other, has to carry the message seen at the start.
            EXPECT_EQ(reminder.message == dailyMessage, reminder.delay == 15h);
        }
        EXPECT_EQ(delays, trip.delays);

        engine->setPaused(false);
        engine->setFocused(true);
        EXPECT_THAT(service.scheduled, IsEmpty());
    }
}

TEST_F(Services, TheRatingPromptPaysOnlyForARewardedRating) {
    RecordedEvents& events = script<RecordedEvents>(outside().events);
    const auto prompt = [this](bool isRewarded) {
        return build("Prompt",
                     [isRewarded](Object& root) {
                         root.add<Popup>();
                         // Set inside the builder, before the object wakes.
                         root.add<SBRPopup>().isrewarded = isRewarded;
                     })
            ->get<SBRPopup>();
    };
    keys::Placement3Ads.set(1);
    prompt(true)->LaterBtnClicked();
    EXPECT_THAT(events.take(),
                ElementsAre(HasSubstr("'Later_Clicked' RateType=''"), HasSubstr("'Game_Win'")));
    EXPECT_FALSE(keys::RateUs.get());

    prompt(false)->OnRateUsPressed();
    EXPECT_TRUE(keys::RateUs.get());
    EXPECT_EQ(keys::coinsCount.get(), 0);

    // Set only now, so the press before it had no address to open, and one opened address is
    // expected in the end.
    keys::packageURL.set("https://store.example/zestivo");
    prompt(true)->OnRateUsPressed();
    // Nothing was taken since the "later" button, so these are both presses: the plain one first,
    // then the rewarded one.
    EXPECT_THAT(events.take(), ElementsAre(HasSubstr("'Simple_Rate'"), HasSubstr("'SBR_Rate'")));
    // Paid although the earlier press had already set RateUs.
    EXPECT_EQ(keys::coinsCount.get(), 200);
    EXPECT_THAT(device.openedAddresses, ElementsAre("https://store.example/zestivo"));
}

TEST_F(Services, TheRatingHolderAsksOnceARunWhenItsCountIsReached) {
    keys::CanRate.set(true);
    keys::RateCounter.set(3);
    keys::ComparableRateCounter.set(1);
    SbrController& holder = *build("Holder", [](Object& root) {
                                 root.add<SbrController>().rateUsPopUp = root.addChild("Popup");
                             })->get<SbrController>();
    step();
    // From 1 with a limit of 3, the second game over is due. Three more would be enough to count
    // from 0 to 3 again, and the popup must still stay hidden.
    for (const bool isDue : {false, true, false, false, false}) {
        holder.DoGameoverSbr();
        EXPECT_EQ(holder.rateUsPopUp->isActive(), isDue);
        // Hidden again, so that the next check sees only what the next call does.
        holder.rateUsPopUp->setActive(false);
    }
    EXPECT_EQ(keys::ComparableRateCounter.get(), 0);
}

} // namespace
} // namespace zestivo
