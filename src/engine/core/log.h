#pragma once

#include <fmt/core.h>

namespace zestivo {

enum class LogLevel { Info, Error };

void writeLog(LogLevel level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... arguments) {
    writeLog(LogLevel::Info, format, fmt::make_format_args(arguments...));
}

/// The error level also carries ordinary trace lines, so nothing takes it for a failure.
template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... arguments) {
    writeLog(LogLevel::Error, format, fmt::make_format_args(arguments...));
}

} // namespace zestivo
