/*
 * Builds the four story pages from a shared helper, Page, which places pictures on a backdrop and
 * gathers the tracks and events of one entrance clip. A builder places its people and things, adds
 * their movements to the clip and then calls finish, which adds the caption, stores the clip in a
 * switched-off Animator and puts everything where the clip begins. The TextWritter that finish
 * returns is passed to makeSpeaker, which ties the typed lines to the speaking face. Whatever
 * belongs to the clip must therefore be added before finish.
 */
#include "scenes/story/story_pages.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/motion/animator.h"
#include "frontend/story/pledged_street.h"
#include "frontend/story/story_actor.h"
#include "frontend/story/text_writter.h"
#include "progression/keys/level_progress.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/motions.h"
#include "scenes/start/restaurant_looks.h"

namespace zestivo {
namespace {

/// Leaves the bottom right corner to the Next button.
constexpr Vec2 kCaptionAt{-90, -228};
constexpr Vec2 kCaptionSize{856, 124};
constexpr float kLetterPause = 0.015f;

constexpr float kPopSeconds = 0.35f;
constexpr float kWalkSeconds = 0.6f;
/// Out of sight of every page, either way.
constexpr float kWings = 680;

constexpr const char* kTavena = "Tavena";
constexpr const char* kGrandpa = "Grandpa";

/// Sets out a page, with points in pixels of the picture, and collects the clip that brings it in.
class Page {
public:
    // The backdrop is the first child, so that all that is placed later lies in front of it.
    Page(Object& page, const char* backdrop) : page_(page) {
        addImage(page, "Backdrop", backdrop);
        // Whoever waits in the wings must not show on the neighbouring page.
        page.add<Widget>(kCanvasSize).clipsChildren = true;
    }

    /// A holder for the clip to move, with the child "Picture".
    Object& place(const std::string& name, const std::string& sprite, Vec2 point, float scale = 1) {
        // The scale goes to the picture and not to the holder, because popIn drives the holder's
        // own scale to 1.
        Object& holder = addGroup(page_, name, pictureToCanvas(point));
        addImage(holder, "Picture", sprite, Vec2(0), scale);
        return holder;
    }

    // The name is looked up from the page when the clip runs and in finish, so it must be that of
    // something placed on this page.
    void popIn(const std::string& name, float time) {
        clip.tracks.push_back({name, Property::Scale, {{time, 0}, {time + kPopSeconds, 1, Ease::Back}}});
    }

    // The resting place is read from the holder now and kept in the last key. Call this after
    // place and before finish, which moves the holder out to fromX.
    void walkIn(const Object& holder, float fromX) {
        clip.tracks.push_back(
            {holder.name(), Property::X, {{0, fromX}, {kWalkSeconds, holder.localPosition.x, Ease::Out}}});
    }

    /// Ends the page with its caption, which comes up at that time.
    TextWritter& finish(const char* speaker, const std::string& text, float time) {
        Object& box = addSliced(page_, "Caption", look::kSpeech, kCaptionAt, kCaptionSize).object();
        Object& tag = addSliced(box, "Speaker", look::kGoldButton, {-334, 66}, {150, 46}).object();
        addText(tag, "Text", speaker, {0, 3}, {130, 36}, look::title(24));
        Text& lines = addText(box, "Text", text, {0, -4}, {804, 92}, look::body(24, Align::Left));
        TextWritter& writer = lines.object().add<TextWritter>();
        writer.letterPause = kLetterPause;
        // Hidden until the Active track below switches it on, at the moment when it starts to pop
        // in.
        box.setActive(false);

        clip.tracks.push_back({"Caption", Property::Active, {{0, 0}, {time, 1, Ease::Step}}});
        popIn("Caption", time);
        // The caption is the last to arrive and sets the length of the clip: on the hospital page
        // it starts at 0.5 s and the clip ends at 0.85 s.
        clip.seconds = time + kPopSeconds;
        // The animator gets the clip as it stands here, so later additions to it would have no
        // effect.
        page_.add<Animator>().addState("Entrance", clip).setEnabled(false);
        // As the clip begins, for as long as the page is sliding in.
        for (const Track& track : clip.tracks) {
            // The animator is off and does not apply its first keys yet, so they are set by hand.
            // Opacity is not covered here, which is why the stamps are created with an opacity of
            // 0.
            if (track.property == Property::Scale) {
                page_.find(track.target)->localScale = {0, 0, 1};
            } else if (track.property == Property::X) {
                page_.find(track.target)->localPosition.x = track.keys.front().value;
            }
        }
        return writer;
    }

    Clip clip;

private:
    Object& page_;
};

// The three pictures go by their names: "story/grandpa" also needs "story/grandpa-talk" and
// "story/grandpa-blink".
StoryActor::Faces speakingFaces(const std::string& sprite) {
    return {.resting = loadSprite(sprite),
            .talking = loadSprite(sprite + "-talk"),
            .blinking = loadSprite(sprite + "-blink")};
}

// The holder must come from Page::place, since the faces are derived from the path of the sprite
// in its child "Picture".
StoryActor& makeSpeaker(Object& holder, TextWritter& lines) {
    Object& picture = *holder.find("Picture");
    StoryActor& actor = picture.add<StoryActor>();
    actor.faces = speakingFaces(picture.get<Image>()->sprite.path());
    actor.lines = lines;
    actor.voice = loadSound("sounds/type");
    return actor;
}

// A listener has no lines, and its talking face is the resting one, so it just blinks and needs no
// "-talk" picture.
void makeListener(Object& holder) {
    Object& picture = *holder.find("Picture");
    const Sprite resting = picture.get<Image>()->sprite;
    StoryActor& actor = picture.add<StoryActor>();
    actor.faces = {.resting = resting, .talking = resting, .blinking = loadSprite(resting.path() + "-blink")};
    actor.secondsBetweenBlinks = 2.3f;
}

/// Downwards, because the picture ends at the foot of the screen.
void addBreathing(Object& holder) {
    addBob(*holder.find("Picture"), -4, 2.6f);
}

Object& addNarrator(Page& page) {
    Object& portrait = page.place("Narrator", "story/grandpa-portrait", {120, 120});
    page.popIn("Narrator", 0);
    addSway(*portrait.find("Picture"), 3);
    return portrait;
}

/// The note that a tap on a pledged restaurant brings up: the keys that release it.
Object& addRansomNote(Object& holder, int unlockIndex) {
    // The number of keys is looked up with the restaurant before this one, so unlockIndex must be
    // at least 1.
    const std::string keys = fmt::format("{} keys", keysRequiredAfter(kRestaurants[unlockIndex - 1].number));
    Text& text = addCounter(holder, "Note", "icons/key", {8, 104}, 140);
    text.text = keys;
    // The counter hands back its text, but the bobbing and hiding apply to the parent, so that the
    // icon goes along with the number.
    Object& note = *text.object().parent();
    addBob(note, 5);
    note.setActive(false);
    return note;
}

void addPledgedRestaurant(Page& page, Story3Animation& sounds, int unlockIndex) {
    const auto place = static_cast<float>(unlockIndex - 1);
    const std::string name = fmt::format("Restaurant{}", unlockIndex);
    Object& holder = page.place(name, kRestaurantLooks[unlockIndex].open, {122 + 218 * place, 436}, 0.5f);
    Object& building = *holder.find("Picture");
    addImage(building, "Stamp", "story/pledged", {0, -43}, 0.46f).object().opacity = 0;

    TapOnPledgedRes& tap = building.add<TapOnPledgedRes>();
    tap.BoxObject = addRansomNote(holder, unlockIndex);
    makeButton(*building.get<Image>(), callTo(tap, &TapOnPledgedRes::onTap)).pressSound =
        loadSound("sounds/refuse");

    const float rises = 0.13f * place;
    page.popIn(name, rises);
    page.clip.events.push_back({rises, callTo(sounds, &Story3Animation::PlayAudioOnRestaurent)});

    const float lands = 1.2f + 0.22f * place;
    const float falls = lands - 0.16f;
    // The path follows the tree built above: the holder, its "Picture" and the stamp inside it. A
    // change to one of these names must be made here too.
    const std::string stamp = name + "/Picture/Stamp";
    page.clip.tracks.push_back({stamp, Property::Opacity, {{falls, 0}, {lands, 1, Ease::Out}}});
    page.clip.tracks.push_back({stamp, Property::Scale, {{falls, 3}, {lands, 1, Ease::In}}});
    // So that the stamp comes down in front of the neighbours.
    page.clip.events.push_back({falls, callTo(holder, &Object::moveToLastSibling)});
    page.clip.events.push_back({lands, callTo(sounds, &Story3Animation::PlayPludgeSound)});
}

} // namespace

void buildLetterPage(Object& root, const std::string& text) {
    Page page(root, "story/home");
    addSway(*page.place("Letter", "story/letter", {260, 300}).find("Picture"), 2.5f);
    page.popIn("Letter", kWalkSeconds);
    Object& tavena = page.place(kTavena, "story/tavena-letter", {560, 470});
    page.walkIn(tavena, kWings);
    addBreathing(tavena);

    // The cue is a word from the letter's text in story_scene.cpp, so the two have to change
    // together.
    makeSpeaker(tavena, page.finish(kTavena, text, 0.8f)).changeOfMood = {
        .cue = "Ahhh", .faces = speakingFaces("story/tavena-worried")};
}

void buildHospitalPage(Object& root, const std::string& text) {
    Page page(root, "story/hospital");
    // Placed before Tavena, so that she passes in front of him as she walks in.
    Object& grandpa = page.place(kGrandpa, "story/grandpa", {660, 350});
    Object& tavena = page.place(kTavena, "story/tavena-visit", {1040, 470});
    page.walkIn(tavena, kWings);
    addBreathing(tavena);
    makeListener(tavena);

    makeSpeaker(grandpa, page.finish(kGrandpa, text, 0.5f));
}

void buildStreetPage(Object& root, const std::string& text) {
    Page page(root, "story/street");
    // Added before the loop, because the events of each restaurant are bound to this component.
    Story3Animation& sounds = root.add<Story3Animation>();
    sounds.myAudio = root.add<AudioSource>();
    sounds.myAudio->setEnabled(false);
    sounds.MyAudioClips = {loadSound("sounds/place"), loadSound("sounds/stamp")};
    // Starts at 1 because the first restaurant is the one that is not pledged.
    for (int unlockIndex = 1; unlockIndex < std::ssize(kRestaurants); ++unlockIndex) {
        addPledgedRestaurant(page, sounds, unlockIndex);
    }
    // Each restaurant adds its rise, fall and landing together, so the list is out of order: the
    // second rises at 0.13 s, after the first one's landing at 1.2 s was added. The sort must come
    // before finish, which hands the clip over.
    std::ranges::sort(page.clip.events, {}, &ClipEvent::time);

    Object& narrator = addNarrator(page);
    makeSpeaker(narrator, page.finish(kGrandpa, text, 2.4f));
}

void buildMorningPage(Object& root, const std::string& text) {
    Page page(root, "story/morning");
    page.place("Diner", kRestaurantLooks.front().open, {850, 320}, 1.15f);
    page.popIn("Diner", 0);
    // The sound is loaded while the page is built and kept in the event, so nothing has to be
    // loaded when the page appears.
    page.clip.events.push_back({0, [fanfare = loadSound("sounds/reveal")] { playSound(fanfare); }});
    for (const auto& [name, point] :
         {std::pair{"SparkleLeft", Vec2(600, 200)}, {"SparkleRight", {1080, 170}}}) {
        // The pulse runs on the picture and the pop on its holder, so the two movements do not
        // write to the same object.
        addPulse(*page.place(name, "story/sparkle", point).find("Picture"), 0.5f, 0.9f);
        page.popIn(name, kPopSeconds);
    }
    Object& tavena = page.place(kTavena, "story/tavena-chef", {380, 430});
    // The negative distance brings her in from the left.
    page.walkIn(tavena, -kWings);
    addBreathing(tavena);
    makeListener(tavena);

    Object& narrator = addNarrator(page);
    makeSpeaker(narrator, page.finish(kGrandpa, text, 0.6f));
}

} // namespace zestivo
