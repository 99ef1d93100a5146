#pragma once

#include <cstdint>

#include "services/outside/event_log.h"

namespace zestivo {

/// Keeps analytics events in the data folder, one line of JSON each, and sends nothing.
class EventFile final : public EventLog {
public:
    static constexpr const char* kName = "analytics.jsonl";
    /// A full file takes this name, in place of the one before, so the two together stay bounded.
    static constexpr const char* kOlderName = "analytics.old.jsonl";
    static constexpr std::uintmax_t kMostBytes = 512 * 1024;

    void record(const AppEvent& event) override;
};

} // namespace zestivo
