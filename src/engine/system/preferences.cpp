/*
 * Serves preferences from memory and collects changes until commitPreferences() hands them to the
 * store as one batch. loadPreferences() fills the entries first; after that, writes mark their
 * entry as changed and list its key. The marks and the list are cleared only when the store
 * accepts the batch, so a failed commit loses nothing and later changes join it.
 */
#include "engine/system/preferences.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/core/text_map.h"
#include "engine/frame_steps.h"
#include "engine/platform.h"

namespace zestivo {
namespace {

constexpr double kRetrySeconds = 5;
constexpr const char* kNotSavingNotice =
    "Your progress is not being saved: the disk is full or cannot be written. The game will keep trying.";

struct Entry {
    PreferenceValue value;
    // True exactly while the key is in changedKeys, which keeps a key from being listed twice.
    bool changed = false;
    bool wrongKindLogged = false;
};

struct PreferenceState {
    TextMap<Entry> entries;
    std::vector<std::string> changedKeys;
    bool deletesAll = false;
    bool syncsToDisk = false;
    double retryAt = 0;
    bool playerWasTold = false;
};

RunLocal<PreferenceState> state;

template <class T>
const T* stored(std::string_view key) {
    const auto found = state->entries.find(key);
    if (found == state->entries.end()) {
        return nullptr;
    }
    Entry& entry = found->second;
    const T* value = std::get_if<T>(&entry.value);
    // Logged once for an entry, since a read may be repeated in every frame.
    if (!value && !std::exchange(entry.wrongKindLogged, true)) {
        logError("The stored value of {} is of the wrong kind; its default is used", key);
    }
    return value;
}

template <class Stored, class Given>
void write(std::string_view key, Given value) {
    auto found = state->entries.find(key);
    // A new key counts as a change whatever its value, even 0 or an empty text.
    if (found == state->entries.end()) {
        found = state->entries.try_emplace(std::string(key)).first;
    } else if (const Stored* old = std::get_if<Stored>(&found->second.value); old && *old == value) {
        // Writing the value that is already there causes no work for the store. The same number as
        // another kind, such as 1.0 over the int 1, is still a change.
        return;
    }
    found->second.value = Stored(value);
    if (!std::exchange(found->second.changed, true)) {
        state->changedKeys.push_back(found->first);
    }
}

PreferenceChanges pendingChanges() {
    PreferenceChanges changes{.deletesAll = state->deletesAll, .syncsToDisk = state->syncsToDisk};
    for (const std::string& key : state->changedKeys) {
        // Reads the value at the time of the commit, so a key written three times in a frame is
        // sent once, with its last value. The look-up cannot miss, because entries are removed
        // only in deleteAll(), which empties the key list too.
        changes.written.push_back({key, state->entries.at(key).value});
    }
    return changes;
}

void forgetChanges() {
    for (const std::string& key : state->changedKeys) {
        state->entries.at(key).changed = false;
    }
    state->changedKeys.clear();
    state->deletesAll = false;
    state->syncsToDisk = false;
}

} // namespace

int preferences::getInt(std::string_view key, int fallback) {
    const int* value = stored<int>(key);
    return value ? *value : fallback;
}

float preferences::getFloat(std::string_view key, float fallback) {
    const float* value = stored<float>(key);
    return value ? *value : fallback;
}

std::string_view preferences::getText(std::string_view key, std::string_view fallback) {
    const std::string* value = stored<std::string>(key);
    return value ? std::string_view(*value) : fallback;
}

void preferences::setInt(std::string_view key, int value) {
    write<int>(key, value);
}

void preferences::setFloat(std::string_view key, float value) {
    write<float>(key, value);
}

void preferences::setText(std::string_view key, std::string_view value) {
    write<std::string>(key, value);
}

void preferences::save() {
    state->syncsToDisk = true;
}

void preferences::deleteAll() {
    state->entries.clear();
    state->changedKeys.clear();
    // Values set after this are listed as changes again, so one batch can hold both the deletion
    // and new values.
    state->deletesAll = true;
}

preferences::Kind preferences::kindOf(std::string_view key) {
    const auto found = state->entries.find(key);
    if (found == state->entries.end()) {
        return Kind::Missing;
    }
    const PreferenceValue& value = found->second.value;
    if (std::holds_alternative<int>(value)) {
        return Kind::Int;
    }
    return std::holds_alternative<float>(value) ? Kind::Float : Kind::Text;
}

void steps::loadPreferences() {
    PreferenceStore::Contents contents = platform().store.load();
    for (Preference& preference : contents.preferences) {
        // Written directly and not through write(), so that loaded values do not count as changes
        // and go straight back to the store.
        state->entries[std::move(preference.key)].value = std::move(preference.value);
    }
    if (!contents.notice.empty()) {
        postNotice(std::move(contents.notice));
    }
}

void steps::commitPreferences(bool insists) {
    const bool hasWork = !state->changedKeys.empty() || state->deletesAll || state->syncsToDisk;
    // After a failure at 100 seconds, ordinary calls do nothing until 105, while a call that
    // insists tries at once.
    if (!hasWork || (!insists && runSeconds(Clock::Real) < state->retryAt)) {
        return;
    }
    if (platform().store.commit(pendingChanges())) {
        forgetChanges();
        return;
    }
    state->retryAt = runSeconds(Clock::Real) + kRetrySeconds;
    // The player is told once, however many attempts fail after that.
    if (!std::exchange(state->playerWasTold, true)) {
        postNotice(kNotSavingNotice);
    }
}

} // namespace zestivo
