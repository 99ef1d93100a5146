/*
 * Hands messages to spdlog's default logger, formatting the text with fmt only once the logger
 * accepts the severity, so a muted message costs no formatting.
 */
#include "engine/core/log.h"

#include <spdlog/spdlog.h>

namespace zestivo {

void writeLog(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
    const auto severity = level == LogLevel::Error ? spdlog::level::err : spdlog::level::info;
    spdlog::logger& logger = *spdlog::default_logger_raw();
    if (logger.should_log(severity)) {
        const std::string line = fmt::vformat(format, arguments);
        logger.log(severity, spdlog::string_view_t(line));
    }
}

} // namespace zestivo
