/*
 * Keeps the preferences in memory and in a database that can be made anew from memory. load()
 * reads the progress or else the backup, then makes an empty commit. A commit goes through open(),
 * which does nothing while the file is open and otherwise creates, replaces or just opens it. A
 * failed commit closes the file, so the next one goes through that repair again.
 */
#include "platform/storage/sqlite_store.h"

#include <fmt/core.h>

#include "engine/core/log.h"

namespace zestivo {
namespace {

namespace fs = std::filesystem;
using Access = PreferenceFile::Access;

constexpr int kCommitsBetweenSyncs = 200;

constexpr const char* kRestoredNotice =
    "Your saved progress could not be read, so the last good copy was restored.";
constexpr const char* kLostNotice = "Your saved progress could not be read, so the game starts afresh.";

std::vector<Preference> listOf(const PreferenceMap& values) {
    std::vector<Preference> preferences;
    for (const auto& [key, value] : values) {
        preferences.push_back({key, value});
    }
    return preferences;
}

void removeDatabase(const fs::path& path) {
    for (const fs::path& file : PreferenceFile::filesOf(path)) {
        fs::remove(file);
    }
}

/// The new file is complete before it takes the name, so a kill at any moment leaves the old or the new.
void replaceDatabase(const fs::path& path, const PreferenceMap& values) {
    const fs::path draft = path.string() + ".new";
    // An interrupted run may have left a draft, and creating the table in it would fail.
    removeDatabase(draft);
    {
        PreferenceFile file(draft, Access::Create);
        file.write({.written = listOf(values)});
        // Only the file itself is renamed, so it must hold everything, and be closed, before that.
        file.checkpoint();
        file.checkpointOnClose();
    }
    // SQLite would take an old log for that of the new file.
    fs::remove(PreferenceFile::writeAheadLogOf(path));
    fs::rename(draft, path);
}

std::optional<PreferenceMap> tryToRead(const fs::path& path) {
    try {
        return PreferenceFile(path, Access::ReadOnly).read();
    } catch (const StorageError& error) {
        logError("{} cannot be read: {}", path.string(), error.what());
        return std::nullopt;
    }
}

bool isMissing(const fs::path& path) {
    std::error_code ignored;
    // Other errors do not count as missing, so a file that cannot be looked at is not taken for a
    // new player.
    return fs::status(path, ignored).type() == fs::file_type::not_found;
}

} // namespace

SqliteStore::SqliteStore(const fs::path& folder)
    : path_(folder / "progress.db"), backupPath_(folder / "progress.backup.db") {}

SqliteStore::~SqliteStore() {
    // syncer_ is destroyed before file_, so its thread has finished when this connection closes
    // and checkpoints.
    if (file_) {
        file_->checkpointOnClose();
    }
}

PreferenceStore::Contents SqliteStore::load() {
    std::string notice = readProgress();
    // Whatever has to be made or mended is done now, and not in the middle of play.
    commit({});
    return {.preferences = listOf(values_), .notice = std::move(notice)};
}

bool SqliteStore::commit(const PreferenceChanges& changes) {
    try {
        open();
        file_->write(changes);
    } catch (const std::runtime_error& error) {
        logError("Progress cannot be saved: {}", error.what());
        isDamaged_ = isDamaged_ || dynamic_cast<const DamagedFileError*>(&error);
        close();
        return false;
    }
    // Done only after the write has succeeded, so that a refused change does not slip in when the
    // file is made anew.
    remember(changes);
    // A commit that asks for a sync restarts the count; without one, the 200th commit syncs.
    if (changes.syncsToDisk || ++commitsSinceSync_ >= kCommitsBetweenSyncs) {
        commitsSinceSync_ = 0;
        syncer_->requestSync();
    }
    return true;
}

std::string SqliteStore::readProgress() {
    if (isMissing(path_)) {
        return {};
    }
    std::optional<PreferenceMap> values = tryToRead(path_);
    if (!values) {
        isDamaged_ = true;
        return fallBackOnBackup();
    }
    values_ = std::move(*values);
    // Comes only after a full read, so a damaged file does not replace the good copy.
    keepBackup();
    return {};
}

std::string SqliteStore::fallBackOnBackup() {
    values_ = tryToRead(backupPath_).value_or(PreferenceMap());
    return values_.empty() ? kLostNotice : kRestoredNotice;
}

void SqliteStore::keepBackup() const {
    try {
        replaceDatabase(backupPath_, values_);
    } catch (const std::runtime_error& error) {
        logError("No copy of the progress was kept: {}", error.what());
    }
}

void SqliteStore::open() {
    if (file_) {
        return;
    }
    if (isMissing(path_)) {
        fs::create_directories(path_.parent_path());
        replaceDatabase(path_, values_);
    } else if (isDamaged_) {
        setDamagedFileAside();
        replaceDatabase(path_, values_);
    }
    // If a step above throws, the mark stays and the next commit tries again.
    isDamaged_ = false;
    file_.emplace(path_, Access::ReadWrite);
    syncer_.emplace(path_);
}

void SqliteStore::close() {
    syncer_.reset();
    file_.reset();
}

/// It keeps its own name too until its replacement is ready, since a missing file means a new player.
void SqliteStore::setDamagedFileAside() const {
    fs::path aside;
    // With 1 taken, this goes on to 2. A name that is the same file as progress.db was linked by
    // an earlier try that did not get to the replacement.
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = path_.parent_path() / fmt::format("progress.damaged-{}.db", number);
        if (fs::exists(aside) && fs::equivalent(aside, path_)) {
            return;
        }
    }
    // The log is copied before the link is made, because the loop above takes an existing link as
    // a sign that all was kept.
    const fs::path log = PreferenceFile::writeAheadLogOf(path_);
    if (fs::exists(log)) {
        fs::copy_file(log, PreferenceFile::writeAheadLogOf(aside), fs::copy_options::overwrite_existing);
    }
    std::error_code cannotLink;
    fs::create_hard_link(path_, aside, cannotLink);
    // Without hard links the file has to give up its name at once.
    if (cannotLink) {
        fs::rename(path_, aside);
    }
}

void SqliteStore::remember(const PreferenceChanges& changes) {
    // The same order as in PreferenceFile::write(), so that memory and file agree when a change
    // both deletes and writes.
    if (changes.deletesAll) {
        values_.clear();
    }
    for (const Preference& preference : changes.written) {
        values_[preference.key] = preference.value;
    }
}

} // namespace zestivo
