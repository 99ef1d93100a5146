#pragma once

#include "services/outside/notification_service.h"

namespace zestivo {

/// Stands in for notifications: it keeps the schedule in the data folder, and nothing delivers it.
class NotificationFile final : public NotificationService {
public:
    static constexpr const char* kName = "notifications.json";

    void schedule(const Notification& notification) override;
    void cancelAll() override;
};

} // namespace zestivo
