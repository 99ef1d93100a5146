#pragma once

#include <filesystem>
#include <optional>

#include "engine/platform.h"
#include "platform/storage/disk_syncer.h"
#include "platform/storage/preference_file.h"

namespace zestivo {

/// Keeps the preferences in progress.db, and a copy from the last clean start in progress.backup.db.
/// A file that cannot be read is never overwritten: it is kept as progress.damaged-N.db.
class SqliteStore final : public PreferenceStore {
public:
    explicit SqliteStore(const std::filesystem::path& folder);
    ~SqliteStore() override;

    Contents load() override;
    bool commit(const PreferenceChanges& changes) override;

private:
    /// Both return what the player has to be told.
    std::string readProgress();
    std::string fallBackOnBackup();
    void keepBackup() const;
    /// Makes sure that the file is there, sound and open; throws when the disk does not allow it.
    void open();
    void close();
    void setDamagedFileAside() const;
    void remember(const PreferenceChanges& changes);

    std::filesystem::path path_;
    std::filesystem::path backupPath_;
    /// What the file should hold, so that it can be made anew at any time.
    PreferenceMap values_;
    bool isDamaged_ = false;
    int commitsSinceSync_ = 0;
    std::optional<PreferenceFile> file_;
    std::optional<DiskSyncer> syncer_;
};

} // namespace zestivo
