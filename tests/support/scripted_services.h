/*
 * Holds in-memory replacements for the game's outside services. A test calls script() on a slot
 * before the game uses it and keeps the reference. What the game asks then lands in public fields:
 * lists and counts of requests, and callbacks that the test calls when and as often as it likes.
 * Such a callback is empty until the game has made its request, and calling it sooner throws. A
 * few requests are answered at once, such as starting the social network and loading scores.
 */
#pragma once

#include <string>
#include <vector>

#include "services/outside/event_log.h"
#include "services/outside/notification_service.h"
#include "services/outside/outside.h"
#include "services/outside/score_service.h"
#include "services/outside/social_network.h"
#include "services/outside/video_services.h"

// Outside services that note what they are asked and leave every answer to the test.

namespace zestivo {

/// Puts a new T in the place of one of the run's services.
template <class T, class Service>
T& script(std::shared_ptr<Service>& service) {
    // The slot shares ownership, so the reference outlives this call for as long as the slot keeps
    // the service. Code that took the earlier pointer goes on using the earlier service.
    const auto scripted = std::make_shared<T>();
    service = scripted;
    return *scripted;
}

struct RecordedEvents final : EventLog {
    std::vector<AppEvent> events;

    void record(const AppEvent& event) override { events.push_back(event); }

    /// Takes the events so far, each as "Name: own=parameter, ...", with texts in single quotes.
    std::vector<std::string> take() {
        std::vector<std::string> lines;
        // Empties the list before the events are spelled out, so the next take() has only what
        // comes after.
        for (const AppEvent& event : std::exchange(events, {})) {
            std::string& line = lines.emplace_back(event.name + ":");
            for (const EventParameter& parameter : event.parameters) {
                // An event with Is_Login and fb_success shows only "Is_Login=true".
                if (!parameter.name.starts_with("fb_")) {
                    line += " " + parameter.name + "=" + std::visit(Spelling(), parameter.value);
                }
            }
        }
        return lines;
    }

private:
    // One overload for each kind of value, so that a flag is spelled as a word and not as 1 or 0.
    struct Spelling {
        std::string operator()(int number) const { return std::to_string(number); }
        std::string operator()(bool flag) const { return flag ? "true" : "false"; }
        std::string operator()(const std::string& text) const { return "'" + text + "'"; }
    };
};

struct ScriptedEngineAds final : EngineAdService {
    bool started = false;
    bool loaded = true;
    int shown = 0;
    // Ends the video when the test calls it; another show() replaces it.
    std::function<void(VideoResult)> answer;

    bool isSupported() const override { return true; }
    bool isStarted() const override { return started; }
    void start(const std::string&, bool) override { started = true; }
    // Not before start(), even though `loaded` is true from the beginning.
    bool hasVideo(std::string_view) const override { return started && loaded; }
    void show(std::string_view, std::function<void(VideoResult)> onEnd) override {
        ++shown;
        answer = std::move(onEnd);
    }
};

struct ScriptedAdNetwork final : AdNetwork {
    bool loaded = true;
    int loads = 0;
    int shown = 0;
    Listener report;

    void start(const std::string&) override {}
    void reportTo(Listener listener) override { report = std::move(listener); }
    bool hasVideo() const override { return loaded; }
    // Only counts. Whether there is a video stays up to `loaded`, which the test sets.
    void loadVideo() override { ++loads; }
    void showVideo() override { ++shown; }
};

struct ScriptedSocialNetwork final : SocialNetwork {
    bool signedIn = false;
    std::function<void(bool)> showGame;
    OnAnswer answerSignIn;
    std::map<std::string, OnAnswer> queries;
    std::vector<SharedLink> shared;

    // False even after start(), so code that asks first will start the network again.
    bool isStarted() const override { return false; }
    void start(std::function<void()> onStarted, std::function<void(bool)> onGameShown) override {
        showGame = std::move(onGameShown);
        // Called before start() returns, with `showGame` already in place.
        onStarted();
    }
    void reportActivation() override {}
    bool isSignedIn() const override { return signedIn; }
    // Leaves `signedIn` alone; the test sets it to suit the answer it gives.
    void signIn(const std::vector<std::string>&, OnAnswer onAnswer) override { answerSignIn = onAnswer; }
    void signOut() override { signedIn = false; }
    // Keeps the latest callback for each path, so asking again replaces the earlier one.
    void query(const std::string& path, OnAnswer onAnswer) override { queries[path] = onAnswer; }
    void share(const SharedLink& link, OnAnswer) override { shared.push_back(link); }
};

struct ScriptedScores final : ScoreService {
    OnDone answerAuthentication;
    std::vector<int> reported;

    void authenticate(OnDone onDone) override { answerAuthentication = onDone; }
    // Answers at once with the scores in the order they were reported, not sorted.
    void loadScores(const std::string&, OnScores onScores) override { onScores(reported); }
    // The callback is dropped, so the caller never hears whether the score was stored.
    void report(const std::string&, int score, OnDone) override { reported.push_back(score); }
    void showBoard(const std::string&) override {}
};

struct RecordedNotifications final : NotificationService {
    std::vector<Notification> scheduled;

    void schedule(const Notification& notification) override { scheduled.push_back(notification); }
    // Clears the list, so `scheduled` holds just the reminders that are still to come.
    void cancelAll() override { scheduled.clear(); }
};

} // namespace zestivo
