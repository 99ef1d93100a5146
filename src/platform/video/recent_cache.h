#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/text_map.h"

namespace zestivo {

/// Keeps what is made from a text in some manner, for as long as it goes on being asked for.
template <class Manner, class Value>
class RecentCache {
public:
    /// The reference lasts until the next call.
    template <class Make>
    const Value& get(std::string_view text, const Manner& manner, const Make& make) {
        auto found = entries_.find(text);
        if (found == entries_.end()) {
            found = entries_.try_emplace(std::string(text)).first;
        }
        std::vector<Entry>& variants = found->second;
        auto entry = std::ranges::find(variants, manner, &Entry::manner);
        if (entry == variants.end()) {
            entry = variants.insert(entry, {.manner = manner, .value = make()});
        }
        entry->wasUsed = true;
        return entry->value;
    }

    /// Forgets what has not been asked for since the last sweep.
    void sweep() {
        for (auto& [text, variants] : entries_) {
            std::erase_if(variants, [](const Entry& entry) { return !entry.wasUsed; });
            for (Entry& entry : variants) {
                entry.wasUsed = false;
            }
        }
        std::erase_if(entries_, [](const auto& entry) { return entry.second.empty(); });
    }

private:
    struct Entry {
        Manner manner;
        Value value;
        bool wasUsed = false;
    };

    TextMap<std::vector<Entry>> entries_;
};

} // namespace zestivo
