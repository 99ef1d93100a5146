/*
 * Keeps one yes-or-no sign-in state, in memory and in a JSON file, and lets it decide whether
 * profile queries get an answer. `start` reads that state and has to come first, since `signIn`
 * needs both its flag and its callback for hiding and showing the game. Sharing asks for no
 * sign-in.
 */
#include "services/stand_ins/local_profile.h"

#include "engine/system/device.h"
#include "services/stand_ins/json_file.h"
#include "services/stand_ins/service_screen.h"

namespace zestivo {
namespace {

constexpr const char* kSignedIn = "signedIn";

} // namespace

void LocalProfile::start(std::function<void()> onStarted, std::function<void(bool)> onGameShown) {
    onGameShown_ = std::move(onGameShown);
    // Comparing with true makes a missing file, a missing key or a value of another type count as
    // signed out.
    signedIn_ = readJsonFile(kFile)[kSignedIn] == true;
    started_ = true;
    onStarted();
}

void LocalProfile::signIn(const std::vector<std::string>&, OnAnswer onAnswer) {
    if (!started_ || !ServiceScreen::canOpen(kDialog)) {
        onAnswer({.error = "The sign-in dialog cannot be shown now."});
        return;
    }
    onGameShown_(false);
    ServiceScreen::open(kDialog, [this, onAnswer](bool agreed) {
        if (agreed) {
            setSignedIn(true);
        }
        // The game comes back before the answer goes out, after a refusal too, so no dialog leaves
        // it hidden.
        onGameShown_(true);
        onAnswer({.cancelled = !agreed});
    });
}

void LocalProfile::setSignedIn(bool signedIn) {
    signedIn_ = signedIn;
    writeJsonFile(kFile, {{kSignedIn, signedIn}});
}

void LocalProfile::query(const std::string& path, OnAnswer onAnswer) {
    if (signedIn_ && path == kNameQuery) {
        onAnswer({.entries = {{kNameEntry, kName}}});
    } else if (signedIn_ && path == kPictureQuery) {
        onAnswer({.picture = loadSprite(kPicture)});
    } else {
        onAnswer({.error = "The local profile has no answer to " + path});
    }
}

void LocalProfile::share(const SharedLink& link, OnAnswer onAnswer) {
    if (link.address.empty()) {
        onAnswer({.error = "There is no link to share."});
        return;
    }
    copyToClipboard(link.address);
    postNotice("The link to Zestivo is on your clipboard. Paste it wherever you like!");
    onAnswer({.entries = {{"copied", link.address}}});
}

} // namespace zestivo
