#pragma once

#include <string>
#include <variant>
#include <vector>

namespace zestivo {

struct EventParameter {
    std::string name;
    std::variant<int, bool, std::string> value;

    bool operator==(const EventParameter&) const = default;
};

struct AppEvent {
    std::string name;
    double valueToSum = 0;
    std::vector<EventParameter> parameters{};
};

/// Where analytics events go. It takes them at any time, and never reports a failure.
class EventLog {
public:
    virtual ~EventLog() = default;

    virtual void record(const AppEvent& event) = 0;
};

} // namespace zestivo
