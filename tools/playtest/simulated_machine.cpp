/*
 * Stands in for the speaker, network and device of a driven game. The speaker keeps a count for
 * each sound path and a table of voices, from which it tells what is looping. The network passes
 * real requests on, but lets real time go by in poll() so that answers can keep up with simulated
 * frames.
 */
#include "playtest/simulated_machine.h"

#include <algorithm>
#include <utility>

#include "engine/display/camera.h"

namespace zestivo {
namespace {

/// Beyond this many, the oldest voices that play only once are taken to have ended.
constexpr std::size_t kRememberedVoices = 256;
constexpr std::chrono::milliseconds kPromptAnswer{1000};
constexpr std::chrono::milliseconds kRealFrame{16};

} // namespace

int RecordingSpeaker::timesPlayed(std::string_view path) const {
    const auto found = timesPlayed_.find(path);
    return found == timesPlayed_.end() ? 0 : found->second;
}

bool RecordingSpeaker::isLooping(std::string_view path) const {
    return std::ranges::any_of(voices_, [&](const auto& entry) {
        const Voice& voice = entry.second;
        return voice.loops && !voice.paused && voice.sound.path() == path;
    });
}

// A path appears once for each voice that loops it, so it can be listed twice.
std::vector<std::string> RecordingSpeaker::looping() const {
    std::vector<std::string> paths;
    for (const auto& [id, voice] : voices_) {
        if (voice.loops && !voice.paused) {
            paths.push_back(voice.sound.path());
        }
    }
    return paths;
}

void RecordingSpeaker::play(int voice, Sound sound, float, bool loops) {
    ++timesPlayed_[sound.path()];
    // Replaces whatever the voice had before, so a reused voice starts unpaused.
    voices_[voice] = {.sound = sound, .loops = loops};
    if (voices_.size() > kRememberedVoices) {
        // The map is ordered by voice number, so the lowest number is taken as the oldest. Looping
        // voices are passed over; if all of them loop, nothing is dropped and the table grows.
        const auto oldest =
            std::ranges::find_if(voices_, [](const auto& entry) { return !entry.second.loops; });
        if (oldest != voices_.end()) {
            voices_.erase(oldest);
        }
    }
}

void RecordingSpeaker::setPaused(int voice, bool paused) {
    // Indexing would create an entry for a voice that was stopped or dropped, hence the check.
    if (voices_.contains(voice)) {
        voices_[voice].paused = paused;
    }
}

void RecordingSpeaker::setLoop(int voice, bool loops) {
    if (voices_.contains(voice)) {
        voices_[voice].loops = loops;
    }
}

void PatientNetwork::get(int id, const std::string& address, float timeoutSeconds) {
    network_.get(id, address, timeoutSeconds);
    hasNewRequest_ = true;
}

std::vector<Network::Finished> PatientNetwork::poll() {
    // The flag is cleared as it is read: the first poll after a request allows 1000 ms, and later
    // ones 16 ms until there is a new request. Requests made between two polls share one long
    // wait.
    network_.waitForAnswers(std::exchange(hasNewRequest_, false) ? kPromptAnswer : kRealFrame);
    return network_.poll();
}

Vec2 SimulatedDevice::screenSize() {
    return {kPictureWidth, kPictureHeight};
}

} // namespace zestivo
