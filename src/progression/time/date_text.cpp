/*
 * Turns local times into stored text and back, reads HTTP dates and compares days. Text that
 * cannot be parsed comes out as kEarliestDate and not as an error.
 */
#include "progression/time/date_text.h"

#include <date/date.h>

#include <optional>
#include <sstream>

#include "engine/system/calendar.h"

namespace zestivo {
namespace {

constexpr const char* kStoredForm = "%F %T";
constexpr const char* kHttpForm = "%a, %d %b %Y %T GMT";

/// The date library has clocks of its own, so moments pass through it as plain seconds since 1970.
std::optional<std::chrono::seconds> parseSeconds(std::string_view text, const char* form) {
    std::istringstream stream{std::string(text)};
    // The day and month names in HTTP dates are English, so the device's language must have no say
    // in the parsing.
    stream.imbue(std::locale::classic());
    date::sys_seconds moment;
    if (!date::from_stream(stream, form, moment)) {
        return std::nullopt;
    }
    return moment.time_since_epoch();
}

} // namespace

std::string toDateText(std::chrono::local_seconds moment) {
    // The local time is only relabelled as system time, with no zone shift, so the digits written
    // are those of the local clock. parseDateText relabels them back.
    return date::format(std::locale::classic(), kStoredForm, date::sys_seconds(moment.time_since_epoch()));
}

std::chrono::local_seconds parseDateText(std::string_view text) {
    const auto seconds = parseSeconds(text, kStoredForm);
    return seconds ? std::chrono::local_seconds(*seconds) : kEarliestDate;
}

std::chrono::local_seconds parseHttpDate(std::string_view header) {
    const auto seconds = parseSeconds(header, kHttpForm);
    // The header is in GMT, so unlike stored text it needs the shift to local time.
    return seconds ? toLocalTime(std::chrono::sys_seconds(*seconds)) : kEarliestDate;
}

bool isSameDate(std::chrono::local_seconds first, std::chrono::local_seconds second) {
    // Cutting both to midnight compares calendar dates, not spans: 23:59:59 and the 00:00:00 that
    // follows it differ.
    return std::chrono::floor<std::chrono::days>(first) == std::chrono::floor<std::chrono::days>(second);
}

unsigned dayOfMonth(std::chrono::local_seconds moment) {
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(moment)};
    return static_cast<unsigned>(date.day());
}

} // namespace zestivo
