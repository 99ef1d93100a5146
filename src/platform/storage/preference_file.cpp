#include "platform/storage/preference_file.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace zestivo {
namespace {

namespace fs = std::filesystem;

/// How long a connection waits for another, such as the one that checkpoints.
constexpr int kBusyMilliseconds = 2000;

// These three characters would end or alter the path in a URI, so "a#1.db" becomes
// "file:a%231.db".
std::string uriOf(const fs::path& path) {
    std::string uri = "file:";
    for (const char letter : path.lexically_normal().string()) {
        const bool isReserved = letter == '%' || letter == '?' || letter == '#';
        uri += isReserved ? fmt::format("%{:02x}", int{letter}) : std::string(1, letter);
    }
    return uri;
}

/// SQLite's usual way of reading makes files beside the database; these two make none.
std::string readOnlyUriOf(const fs::path& path) {
    std::error_code ignored;
    const bool hasLog = fs::exists(PreferenceFile::writeAheadLogOf(path), ignored);
    // A log may hold commits that the file lacks, so it has to be read too, without locks. With no
    // log the file can be treated as one that nobody changes.
    return uriOf(path) + (hasLog ? "?mode=ro&vfs=unix-none" : "?mode=ro&immutable=1");
}

std::string textOf(sqlite3_stmt* row, int column) {
    // The text is fetched before its length, because fetching may convert the value. NULL gives an
    // empty string.
    const auto* letters = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return letters ? std::string(letters, sqlite3_column_bytes(row, column)) : std::string();
}

std::optional<PreferenceValue> valueOf(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int(row, column);
        case SQLITE_FLOAT:
            return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_TEXT:
            return textOf(row, column);
        default:
            return std::nullopt;
    }
}

int bindValue(sqlite3_stmt* statement, int place, int value) {
    return sqlite3_bind_int(statement, place, value);
}

int bindValue(sqlite3_stmt* statement, int place, float value) {
    return sqlite3_bind_double(statement, place, value);
}

int bindValue(sqlite3_stmt* statement, int place, const std::string& value) {
    // SQLite keeps the pointer and not a copy, so the string must live until the statement has
    // run.
    return sqlite3_bind_text(statement, place, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

} // namespace

PreferenceFile::PreferenceFile(const fs::path& path, Access access) : connection_(nullptr, sqlite3_close) {
    const std::string uri = access == Access::ReadOnly ? readOnlyUriOf(path) : uriOf(path);
    const int flags =
        SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | (access == Access::Create ? SQLITE_OPEN_CREATE : 0);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &opened, flags, nullptr);
    // SQLite may give a handle even when opening fails. Owned first, it is closed if check()
    // throws, and can still supply the message.
    connection_.reset(opened);
    check(result);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    if (access == Access::ReadOnly) {
        execute("PRAGMA locking_mode = EXCLUSIVE");
        return;
    }
    // Nothing here waits for the disk but checkpoint(), which its caller keeps away from the frames.
    execute("PRAGMA synchronous = OFF; PRAGMA wal_autocheckpoint = 0; PRAGMA journal_mode = WAL");
    if (access == Access::Create) {
        // The value column has no type, so numbers stay as they were bound: 3 an integer and 3.0 a
        // float. If the table exists already, this fails.
        execute("CREATE TABLE preferences(key TEXT PRIMARY KEY, value)");
    }
}

PreferenceMap PreferenceFile::read() {
    // At most one row comes: "ok", or the first fault, which becomes the message.
    const Statement verdict = prepare("PRAGMA integrity_check(1)");
    if (!step(verdict) || textOf(verdict.get(), 0) != "ok") {
        throw DamagedFileError(textOf(verdict.get(), 0));
    }
    PreferenceMap values;
    const Statement rows = prepare("SELECT key, value FROM preferences");
    while (step(rows)) {
        if (std::optional<PreferenceValue> value = valueOf(rows.get(), 1)) {
            values[textOf(rows.get(), 0)] = std::move(*value);
        }
    }
    return values;
}

void PreferenceFile::write(const PreferenceChanges& changes) {
    // Takes the write lock at once, so any wait for another connection comes before the first
    // change.
    execute("BEGIN IMMEDIATE");
    try {
        if (changes.deletesAll) {
            execute("DELETE FROM preferences");
        }
        insert(changes.written);
        execute("COMMIT");
    } catch (const StorageError&) {
        // Not through execute(): SQLite may have rolled back by itself, and an error about that
        // would hide the first one.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Writable connections are opened with syncing off, so it is turned on first; otherwise the log
// could be emptied before the file is on the disk.
void PreferenceFile::checkpoint() {
    // The first does the slow part while others may go on writing; the second holds them up for the rest.
    execute("PRAGMA synchronous = NORMAL; PRAGMA wal_checkpoint(PASSIVE); PRAGMA wal_checkpoint(TRUNCATE)");
}

void PreferenceFile::checkpointOnClose() {
    sqlite3_exec(connection_.get(), "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

fs::path PreferenceFile::writeAheadLogOf(const fs::path& path) {
    return path.string() + "-wal";
}

std::vector<fs::path> PreferenceFile::filesOf(const fs::path& path) {
    // Removed in this order, a log does not remain without its database.
    return {path.string() + "-journal", path.string() + "-shm", writeAheadLogOf(path), path};
}

void PreferenceFile::insert(const std::vector<Preference>& preferences) {
    const Statement statement = prepare(
        "INSERT INTO preferences(key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
    for (const Preference& preference : preferences) {
        check(bindValue(statement.get(), 1, preference.key));
        check(std::visit([&](const auto& value) { return bindValue(statement.get(), 2, value); },
                         preference.value));
        step(statement);
        // A statement that has run takes new values only after a reset.
        sqlite3_reset(statement.get());
    }
}

void PreferenceFile::execute(const char* sql) {
    check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

PreferenceFile::Statement PreferenceFile::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

bool PreferenceFile::step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    check(result);
    return result == SQLITE_ROW;
}

void PreferenceFile::check(int result) const {
    switch (result) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE:
            return;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        // The statements are fixed, so a plain error means that the table is not what it should be.
        case SQLITE_ERROR:
            throw DamagedFileError(sqlite3_errmsg(connection_.get()));
        // A full disk or a lock held too long ends here, which does not mark the file as damaged.
        default:
            throw StorageError(sqlite3_errmsg(connection_.get()));
    }
}

} // namespace zestivo
