/*
 * Builds the story scene as one long clip, "Telling", that slides a strip of four pages past the
 * screen. For each page the clip has events that start its entrance and then call PauseAnimation
 * at the point where Next is offered. StoryTextTyping controls the telling and receives the texts,
 * the street page, the buttons and the loading screen. The page builders run first within each
 * step, because the clip refers to the animators that they create.
 */
#include "scenes/story/story_scene.h"

#include <fmt/core.h>

#include "engine/scene/scenes.h"
#include "engine/system/audio.h"
#include "frontend/start_up/cloud_curtain.h"
#include "frontend/story/story_text_typing.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/motions.h"
#include "scenes/scene_basics.h"
#include "scenes/start/cloud_holder.h"
#include "scenes/story/story_pages.h"

namespace zestivo {
namespace {

struct PageRow {
    void (*build)(Object& page, const std::string& text);
    const char* text;
    /// From the page's coming to rest until the story stops at it and offers Next.
    float entranceSeconds;
};

// Must be the position of buildStreetPage in kPages, because addPages treats the page at this
// index differently.
constexpr int kStreetIndex = 2;
// The array's size is fixed by StoryTextTyping::kPages. A missing row would leave a null build
// pointer, which addPages calls without a check.
constexpr std::array<PageRow, StoryTextTyping::kPages> kPages{{
    {.build = buildLetterPage,
     .text = "wao... grandpa’s letter.... I always love to read from him... Ahhh... he is not feeling "
             "well.... I must visit him in hospital...",
     .entranceSeconds = 0.9f},
    {.build = buildHospitalPage,
     .text = "hey tavena.. good to see u... I am in very poor condition. our family business is almost "
             "finished & bank pledged my all restaurants. I only left with one.. I want u to join my "
             "business to boost it up for the of our family.",
     .entranceSeconds = 0.6f},
    {.build = buildStreetPage,
     .text = "These are my empires but we have to pay bank loan to release them all... I hope you can earn "
             "enough money for bank payments.",
     .entranceSeconds = 0.1f},
    {.build = buildMorningPage,
     .text = "This is your turn tavena to work hard for ur family business be the best chef of the town and "
             "a great business tycoon.",
     .entranceSeconds = 0.7f},
}};

/// Twice as long as the typing takes.
constexpr float kReadingSecondsPerLetter = 0.06f;
constexpr float kTurnSeconds = 0.6f;
constexpr Vec2 kNextAt{440, -234};

Object& addNextButton(Object& story, StoryTextTyping& control) {
    const ButtonFace face{.text = "Next", .icon = "icons/arrow-right", .size = {160, 72}};
    Button& next =
        addButton(story, "Next", face, kNextAt, callTo(control, &StoryTextTyping::NextBtnIsPressed));
    // The button makes no press sound of its own.
    next.pressSound = {};
    addPulse(next.object());
    return next.object();
}

/// The pages lie side by side on one strip, which the returned clip draws past the screen.
Clip addPages(Object& story, StoryTextTyping& control) {
    Object& strip = addGroup(story, "Pages");
    Clip clip;
    Track slide{.target = "Pages", .property = Property::X, .keys = {}};
    const auto rustle = callTo(*story.get<AudioSource>(), &AudioSource::play);

    // Runs through the whole telling. Page 1 rests from 0 to 0.9 s, the turn to page 2 lasts until
    // 1.5 s and its pause comes at 2.1 s; page 3 pauses at 2.8 s and page 4 at 4.1 s, where the
    // clip ends.
    float time = 0;
    for (int index = 0; index < std::ssize(kPages); ++index) {
        const PageRow& row = kPages[index];
        const float x = static_cast<float>(index) * kCanvasSize.x;
        Object& page = addGroup(strip, fmt::format("Page{}", index + 1), {x, 0});
        row.build(page, row.text);
        control.alltext[index] = row.text;

        Track shown{.target = "Pages/" + page.name(), .property = Property::Active, .keys = {{0, 1}}};
        if (index > 0) {
            // A page is switched on as the turn to it begins, and the page before it goes off once
            // the turn is over, so both show while the strip moves.
            shown.keys = {{0, 0}, {time, 1, Ease::Step}};
            clip.events.push_back({time, rustle});
            time += kTurnSeconds;
            // The last track is still that of the page before, because this page's own is pushed
            // below and the slide's after the loop. Pushing either earlier would hide the wrong
            // thing.
            clip.tracks.back().keys.push_back({time, 0, Ease::Step});
        }
        clip.tracks.push_back(shown);
        // Moving the strip left by the page's own offset brings that page to the middle. The same
        // value is repeated after the entrance, which holds the strip still in between.
        slide.keys.push_back({time, -x});

        // The street page's animator is not switched on by an event here; the control gets the
        // page and is called instead.
        if (index == kStreetIndex) {
            control.story3Anim = page;
            clip.events.push_back({time, callTo(control, &StoryTextTyping::SetStory3Animation)});
        } else {
            clip.events.push_back({time, callTo(*page.get<Animator>(), &Animator::setEnabled, true)});
        }
        time += row.entranceSeconds;
        clip.events.push_back({time, callTo(control, &StoryTextTyping::PauseAnimation)});
        slide.keys.push_back({time, -x});
    }
    clip.tracks.push_back(slide);
    clip.seconds = time;
    return clip;
}

void buildStoryScene(Object& root) {
    addSceneBasics(root);
    Object& canvas = addCanvas(root, "Canvas");

    Object& story = addGroup(canvas, "Story");
    // Has to be there before addPages, which binds the rustle of a turning page to this source.
    story.add<AudioSource>(loadSound("sounds/page"));
    StoryTextTyping& control = story.add<StoryTextTyping>();
    control.letterPause = kReadingSecondsPerLetter;
    const Clip telling = addPages(story, control);
    story.add<Animator>().addState("Telling", telling);
    control.nextBtn1 = addNextButton(story, control);
    control.nextBtn2 = addNextButton(story, control);
    // Kept on an object of its own, so that the story has a single AudioSource for addPages to
    // find.
    control.skipAudioSource = root.addChild("SkipSound").add<AudioSource>(loadSound("sounds/button"));

    // Added after the story, so that the clouds lie in front of it as they open.
    cloudCurtain::play(addCloudHolder(canvas), cloudCurtain::kOpening);
    control.loadingScreen = loadTemplate("Loading").create(canvas);
}

} // namespace

void registerStoryScene() {
    registerScene(StoryTextTyping::kSceneName, buildStoryScene);
}

} // namespace zestivo
