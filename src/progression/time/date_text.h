#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace zestivo {

/// What a missing or unreadable date counts as.
inline constexpr std::chrono::local_seconds kEarliestDate{
    std::chrono::local_days{std::chrono::year{1} / std::chrono::January / 1}};

/// The one form in which dates are stored, whatever the device's language: "2026-12-31 23:59:59".
std::string toDateText(std::chrono::local_seconds moment);
std::chrono::local_seconds parseDateText(std::string_view text);

/// The device's local time at the moment that an HTTP "date" header names.
std::chrono::local_seconds parseHttpDate(std::string_view header);

bool isSameDate(std::chrono::local_seconds first, std::chrono::local_seconds second);
unsigned dayOfMonth(std::chrono::local_seconds moment);

} // namespace zestivo
