/*
 * Turns device time into local time by adding the UTC offset that holds at the given moment.
 */
#include "engine/system/calendar.h"

#include "engine/platform.h"

namespace zestivo {

std::chrono::local_seconds localNow() {
    return toLocalTime(platform().device.now());
}

std::chrono::local_seconds toLocalTime(std::chrono::sys_seconds moment) {
    return std::chrono::local_seconds(moment.time_since_epoch() + platform().device.utcOffset(moment));
}

} // namespace zestivo
