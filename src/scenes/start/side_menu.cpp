/*
 * Builds the gear and the five round buttons that slide out from under it. Column gathers
 * animation tracks as each button is added, and animateWith then hands the finished clips to the
 * Animator, so it has to come after the last add. The start manager receives the menu, the badges
 * and the sound and music toggles, and it handles the presses.
 */
#include "scenes/start/side_menu.h"

#include "engine/motion/animator.h"
#include "frontend/world/start_manager.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/motions.h"

namespace zestivo {
namespace {

constexpr Vec2 kGearAt{486, 258};
// Counted down from the gear: the fifth button ends up 350 below it, at y -92 on the screen.
constexpr float kSpacing = 70;
constexpr Vec2 kBadgeAt{-26, 24};

constexpr float kUnfoldSeconds = 0.35f;
constexpr float kFoldSeconds = 0.25f;

/// The buttons below the gear, and the clips that move them out and in.
class Column {
public:
    explicit Column(Object& menu) : menu_(menu) {}

    // Steps down before placing, so the first button stands at -70 and not on the gear. The tracks
    // find the button by its name under the menu, so names must differ.
    Button& add(const std::string& name, const char* icon, Action onClick) {
        y_ -= kSpacing;
        folded_.tracks.push_back({name, Property::Active, {{0, 0}}});
        unfolding_.tracks.push_back({name, Property::Active, {{0, 1}}});
        unfolding_.tracks.push_back({name, Property::Y, {{0, 0}, {kUnfoldSeconds, y_, Ease::Back}}});
        // Folding does not switch the button off, or it would vanish before sliding back. The
        // clip's next state, kFolded, does that once the slide is over.
        folding_.tracks.push_back({name, Property::Y, {{0, y_}, {kFoldSeconds, 0, Ease::In}}});
        return addRoundButton(menu_, name, icon, {0, y_}, std::move(onClick), "ui/round-blue");
    }

    // Turns the icon alone and not the whole gear button, so the badge on the button stays
    // upright.
    void animateWith(const std::string& gearIcon) {
        unfolding_.tracks.push_back({gearIcon, Property::Angle, {{0, 0}, {kUnfoldSeconds, -180, Ease::Out}}});
        folding_.tracks.push_back({gearIcon, Property::Angle, {{0, -180}, {kFoldSeconds, 0}}});
        menu_.add<Animator>()
            .addState(kFolded, folded_)
            .addState(StartManager::kMenuUnfolds, unfolding_)
            .addState(StartManager::kMenuFolds, folding_);
    }

private:
    static constexpr const char* kFolded = "Folded";

    Object& menu_;
    float y_ = 0;
    Clip folded_;
    Clip unfolding_{.seconds = kUnfoldSeconds};
    Clip folding_{.seconds = kFoldSeconds, .next = kFolded};
};

// Badges start hidden, and the manager shows them through the references it is given.
Object& addBadge(const Button& button) {
    Object& badge = addImage(button.object(), "Badge", "ui/badge", kBadgeAt).object();
    badge.setActive(false);
    return badge;
}

// Takes the off picture before the on picture. The button must already have its "Icon" child,
// whose image is the one swapped.
StartManager::Toggle toggleOf(Button& button, const char* off, const char* on) {
    button.pressSound = {};
    return {
        .image = button.object().find("Icon")->get<Image>(), .off = loadSprite(off), .on = loadSprite(on)};
}

} // namespace

void addSideMenu(StartManager& manager) {
    Object& menu = addGroup(manager.object(), "Settings", kGearAt);
    manager.settingsBtn = menu;
    Column column(menu);

    manager.dailyRewardBadge = addBadge(
        column.add("DailyReward", "icons/gift", callTo(manager, &StartManager::DailyRewardBtnPressed)));
    addPulse(*manager.dailyRewardBadge, 0.2f, 0.9f);

    Button& achievements =
        column.add("Achievements", "icons/trophy", callTo(manager, &StartManager::ShowAchievementsWindow));
    achievements.pressSound = {};

    Button& sound = column.add("Sound", "icons/sound-on", callTo(manager, &StartManager::SoundController));
    manager.soundToggle = toggleOf(sound, "icons/sound-off", "icons/sound-on");
    Button& music = column.add("Music", "icons/music-on", callTo(manager, &StartManager::MusicController));
    manager.musicToggle = toggleOf(music, "icons/music-off", "icons/music-on");
    column.add("Home", "icons/home", callTo(manager, &StartManager::HomeBtnClicked));

    // Last, so that the others slide out from under it.
    const Button& gear = addRoundButton(menu, "Gear", "icons/gear", Vec2(0),
                                        callTo(manager, &StartManager::SettingButtonClicked));
    Object& gearBadge = addBadge(gear);
    addPulse(gearBadge, 0.2f, 0.9f);
    // A pair for the same news: the badge on the achievements button is out of sight while the
    // menu is folded, so the gear carries one too.
    manager.AchievementIndication = {addBadge(achievements), gearBadge};
    // The path names the icon inside the gear button added above.
    column.animateWith("Gear/Icon");
}

} // namespace zestivo
