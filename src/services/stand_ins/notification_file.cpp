/*
 * Adds each notification to one JSON array in a file, by reading the whole array, appending to it
 * and writing it back; cancelling writes an empty array.
 */
#include "services/stand_ins/notification_file.h"

#include <date/date.h>

#include "engine/system/calendar.h"
#include "services/stand_ins/json_file.h"

namespace zestivo {
namespace {

constexpr const char* kScheduled = "scheduled";

void writeSchedule(const nlohmann::json& scheduled) {
    writeJsonFile(NotificationFile::kName, {{kScheduled, scheduled}});
}

} // namespace

void NotificationFile::schedule(const Notification& notification) {
    nlohmann::json scheduled = readJsonFile(kName)[kScheduled];
    // A missing key reads as null, and a damaged file may hold another type; either way the
    // schedule starts again from an empty array.
    if (!scheduled.is_array()) {
        scheduled = nlohmann::json::array();
    }
    const date::local_seconds due(localNow().time_since_epoch() + notification.delay);
    scheduled.push_back({{"due", date::format("%F %T", due)},
                         {"title", notification.title},
                         {"message", notification.message}});
    writeSchedule(scheduled);
}

void NotificationFile::cancelAll() {
    writeSchedule(nlohmann::json::array());
}

} // namespace zestivo
