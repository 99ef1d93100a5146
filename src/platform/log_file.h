#pragma once

#include <filesystem>

namespace zestivo {

/// While this lives, the log goes to zestivo.log in a folder. A full log is renamed and replaces the one
/// before it, so the two stay under 2 MiB. A log that cannot be written is dropped without a word.
class LogFile {
public:
    LogFile(const std::filesystem::path& folder, bool alsoToConsole);
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

    /// Lines are buffered, because the game logs many.
    void flush();
};

} // namespace zestivo
