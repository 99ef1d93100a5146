#pragma once

#include <chrono>
#include <string>

#include "engine/core/math.h"

namespace zestivo {

struct Notification {
    static constexpr int kMessageIcon = 4;

    std::chrono::seconds delay;
    std::string title;
    std::string message;
    Color accent;
    int smallIcon = kMessageIcon;
};

/// Shows notifications on the device, with the game's icon, while the game is not running.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void schedule(const Notification& notification) = 0;
    virtual void cancelAll() = 0;
};

} // namespace zestivo
