/*
 * Plays the machine below an engine: it keeps what it is told in plain containers and answers from
 * those that the test fills. Network answers come only when poll() is called. On disk it reads the
 * assets beside the program, and FakeDevice makes a temporary folder on first use and deletes it
 * at its end.
 */
#include "support/fake_platform.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zestivo {

std::optional<Vec2> FakeAssets::spriteSize(const std::string& path) {
    return path.ends_with("missing") ? std::nullopt : std::optional(Vec2(100));
}

std::optional<float> FakeAssets::soundSeconds(const std::string& path) {
    return path.ends_with("missing") ? std::nullopt : std::optional(1.f);
}

std::optional<std::string> FakeAssets::text(const std::string& path) {
    if (texts.contains(path)) {
        return texts.at(path);
    }
    // Found from the running program, so the working directory does not matter. This needs Linux's
    // /proc.
    const std::ifstream file(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets" / path);
    std::ostringstream contents;
    contents << file.rdbuf();
    // `file` tells only whether it could be opened, so an empty file gives an empty text and not
    // nullopt.
    return file ? std::optional(contents.str()) : std::nullopt;
}

void FakeSpeaker::play(int voice, Sound sound, float, bool loops) {
    played.push_back(sound.path());
    setLoop(voice, loops);
}

void FakeSpeaker::setPaused(int voice, bool paused) {
    // The voice moves only if it is in the set it should leave. For a voice in neither set
    // extract() gives an empty node, and inserting that does nothing.
    std::set<int>& from = paused ? looping : pausedLoops_;
    (paused ? pausedLoops_ : looping).insert(from.extract(voice));
}

void FakeSpeaker::setLoop(int voice, bool loops) {
    if (loops) {
        looping.insert(voice);
    } else {
        looping.erase(voice);
    }
}

PreferenceStore::Contents FakeStore::load() {
    Contents contents;
    for (const auto& [key, value] : values) {
        contents.preferences.push_back({key, value});
    }
    return contents;
}

bool FakeStore::commit(const PreferenceChanges& changes) {
    // A full store refuses before it notes anything, so `commits` lists only what was stored.
    if (isFull) {
        return false;
    }
    commits.push_back(changes);
    // Deleting comes before writing, so values written in the same commit survive it.
    if (changes.deletesAll) {
        values.clear();
    }
    for (const Preference& preference : changes.written) {
        values[preference.key] = preference.value;
    }
    return true;
}

std::vector<Network::Finished> FakeNetwork::poll() {
    std::vector<Finished> finished;
    for (const auto& [id, address] : underWay) {
        if (answers.contains(address)) {
            finished.push_back({id, answers.at(address)});
        }
    }
    // A second pass, since erasing inside the first loop would break its iterator.
    for (const Finished& request : finished) {
        underWay.erase(request.id);
    }
    return finished;
}

FakeDevice::~FakeDevice() {
    if (!folder_.empty()) {
        std::filesystem::remove_all(folder_);
    }
}

std::string FakeDevice::dataFolder() {
    if (folder_.empty()) {
        // mkdtemp() writes the final name over the X's, so it needs a text that it may change.
        std::string pattern = std::filesystem::temp_directory_path() / "zestivo-test-XXXXXX";
        folder_ = mkdtemp(pattern.data());
    }
    return folder_;
}

} // namespace zestivo
