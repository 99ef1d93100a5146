/*
 * Plays the same house clip for both ad services and turns its yes or no into what each caller
 * expects: a VideoResult for the engine ads, event texts for the ad network.
 */
#include "services/stand_ins/house_ads.h"

#include "services/stand_ins/house_clip.h"
#include "services/stand_ins/service_screen.h"

namespace zestivo {

bool HouseEngineAds::hasVideo(std::string_view) const {
    return started_ && ServiceScreen::canOpen(HouseClip::kTemplate);
}

void HouseEngineAds::show(std::string_view placement, std::function<void(VideoResult)> onEnd) {
    // onEnd is called on this path too, so a caller waiting for a result gets one.
    if (!hasVideo(placement)) {
        onEnd(VideoResult::Failed);
        return;
    }
    ServiceScreen::open(HouseClip::kTemplate, [onEnd](bool watched) {
        onEnd(watched ? VideoResult::Finished : VideoResult::Skipped);
    });
}

bool HouseAdNetwork::hasVideo() const {
    return loaded_ && ServiceScreen::canOpen(HouseClip::kTemplate);
}

void HouseAdNetwork::loadVideo() {
    loaded_ = true;
    report(kLoaded);
}

void HouseAdNetwork::showVideo() {
    if (!hasVideo()) {
        report(kClosed);
        return;
    }
    // Cleared before the clip opens, so each showing needs a new loadVideo.
    loaded_ = false;
    ServiceScreen::open(HouseClip::kTemplate, [this](bool watched) {
        if (watched) {
            // The approval goes out before the closing event, so a listener knows of the reward by
            // the time it hears that the video has closed.
            report(kApproved);
        }
        report(kVideoClosed);
    });
}

void HouseAdNetwork::report(const char* event) const {
    // The call goes to a copy, which stays alive even if the listener replaces itself through
    // reportTo while it runs.
    if (const Listener listener = listener_) {
        listener(event);
    }
}

} // namespace zestivo
