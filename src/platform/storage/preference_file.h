#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>

#include "engine/platform.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zestivo {

using PreferenceMap = std::map<std::string, PreferenceValue>;

/// The file could not be read or written.
struct StorageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The fault lies in the file, and not in the disk.
struct DamagedFileError : StorageError {
    using StorageError::StorageError;
};

/// A connection to one SQLite file with the table of preferences. Every failure throws a StorageError.
class PreferenceFile {
public:
    enum class Access {
        /// Needs no room on the disk and no right to write to it.
        ReadOnly,
        ReadWrite,
        Create,
    };

    PreferenceFile(const std::filesystem::path& path, Access access);

    /// Checks the whole file first.
    PreferenceMap read();
    /// One transaction. It outlives the process at once, and a power cut after the next sync.
    void write(const PreferenceChanges& changes);
    /// Moves the write-ahead log into the file, synced to disk, and empties it.
    void checkpoint();
    /// Closing otherwise changes nothing on the disk, so that a damaged file stays as it was found.
    void checkpointOnClose();

    static std::filesystem::path writeAheadLogOf(const std::filesystem::path& path);
    /// The file itself, last, and those that SQLite keeps beside it.
    static std::vector<std::filesystem::path> filesOf(const std::filesystem::path& path);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    void execute(const char* sql);
    Statement prepare(const char* sql);
    /// True while there is a row.
    bool step(const Statement& statement);
    void check(int result) const;
    void insert(const std::vector<Preference>& preferences);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

} // namespace zestivo
