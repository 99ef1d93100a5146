#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform.h"
#include "platform/storage/preference_file.h"

namespace zestivo {

/// Keeps progress in another store, and notes in a file what it was found to be and each commit, before and
/// after it is made, so that whoever kills the game knows what the store may hold.
class JournalingStore final : public PreferenceStore {
public:
    JournalingStore(std::unique_ptr<PreferenceStore> store, const std::filesystem::path& journal);

    Contents load() override;
    bool commit(const PreferenceChanges& changes) override;

private:
    void note(const std::string& line);

    std::unique_ptr<PreferenceStore> store_;
    std::ofstream journal_;
};

/// What a journal says the store may hold after the game was killed.
struct JournalReading {
    /// Empty when the game was killed before it had read its store.
    std::optional<PreferenceMap> loaded;
    PreferenceMap committed;
    /// A commit that had begun and had not been seen to end.
    std::optional<PreferenceMap> underWay;
    /// Commits that spent coins and bought nothing, or bought something and spent nothing.
    std::vector<std::string> halfPurchases;
    /// Results of a level that were stored after the commit that ended it.
    std::vector<std::string> lateResults;
    /// Those that were seen to end well.
    int commits = 0;
};

JournalReading readJournal(const std::filesystem::path& journal);

/// The store's contents as a map.
PreferenceMap mapOf(const std::vector<Preference>& preferences);
std::string describe(const PreferenceMap& values);

} // namespace zestivo
