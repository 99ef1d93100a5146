/*
 * Builds three objects under a scene's root: a player with one sound source per music track, a
 * popup sound and a notice banner on its own canvas. Each builder creates an object, adds its
 * component and fills in the references that component works with. A separate function registers
 * an asset alias and touches no scene.
 */
#include "scenes/scene_basics.h"

#include <array>

#include "common/audio/audio_controller.h"
#include "common/audio/popup_sound_manager.h"
#include "common/popups/notice_banner.h"
#include "scenes/kit/buttons.h"

namespace zestivo {
namespace {

/// By track. The two restaurants that have no kitchen are given the world's tune.
constexpr std::array<const char*, AudioController::kTrackCount> kTunes{
    "music/burger",    "music/world", "music/fish",  "music/pizza",  "music/bistro",
    "music/breakfast", "music/world", "music/world", "music/donuts",
};

/// Over every other canvas.
constexpr int kNoticeOrder = 100;

void addAudioPlayer(Object& root) {
    Object& object = root.addChild("AudioController");
    AudioController& player = object.add<AudioController>();
    // The index is the track number, so the order of the tunes must match the controller's
    // numbering; a shared tune still gets a source for each of its tracks.
    for (std::size_t track = 0; track < kTunes.size(); ++track) {
        player.sceneBackgroundSounds[track] = object.add<AudioSource>(loadSound(kTunes[track]));
    }
}

void addPopupSound(Object& root) {
    Object& object = root.addChild("PopupSoundManager");
    object.add<AudioSource>(loadSound("sounds/popup"));
    object.add<PopupSoundManager>();
}

void addNoticeBanner(Object& root) {
    Object& canvas = addCanvas(root, "Notices", kNoticeOrder);
    NoticeBanner& notices = canvas.add<NoticeBanner>();
    Image& box = addSliced(canvas, "Banner", look::kSpeech, {0, 238}, {720, 96});
    addIcon(box.object(), "Icon", "icons/info", {-312, 0}, 56);
    notices.banner = box.object();
    notices.message = addText(box.object(), "Text", "", {32, 0}, {610, 72}, look::body(21, Align::Left));
    makeButton(box, callTo(notices, &NoticeBanner::dismiss));
    // Only the box is hidden. The NoticeBanner component sits on the canvas, which stays active.
    box.object().setActive(false);
}

} // namespace

void addSceneBasics(Object& root) {
    addAudioPlayer(root);
    addPopupSound(root);
    addNoticeBanner(root);
}

void registerCommonAssets() {
    aliasAsset("SFX/foodTapSound", "sounds/tap");
}

} // namespace zestivo
