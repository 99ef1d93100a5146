/*
 * Swaps spdlog's default logger: the constructor installs one with the sinks that can be had and
 * the destructor one with none, while flush() writes out whichever is the default.
 */
#include "platform/log_file.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

namespace zestivo {
namespace {

constexpr std::size_t kBytesPerFile = 1024 * 1024;
constexpr std::size_t kOlderFiles = 1;

void logTo(const std::vector<spdlog::sink_ptr>& sinks) {
    auto logger = std::make_shared<spdlog::logger>("zestivo", sinks.begin(), sinks.end());
    logger->set_pattern("%Y-%m-%d %T.%e %L %v");
    // Without this, spdlog would report a failed write on standard error.
    logger->set_error_handler([](const std::string&) {});
    spdlog::set_default_logger(std::move(logger));
}

} // namespace

LogFile::LogFile(const std::filesystem::path& folder, bool alsoToConsole) {
    std::vector<spdlog::sink_ptr> sinks;
    if (alsoToConsole) {
        sinks.push_back(std::make_shared<spdlog::sinks::stderr_sink_mt>());
    }
    try {
        // A folder that is missing or read-only gets no log file, but the console sink still
        // works.
        if (access(folder.c_str(), W_OK) == 0) {
            sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
                folder / "zestivo.log", kBytesPerFile, kOlderFiles));
        }
    } catch (const spdlog::spdlog_ex&) {
        // The game matters more than its log.
    }
    logTo(sinks);
}

LogFile::~LogFile() {
    // A logger without sinks drops its lines, so logging stays possible after this.
    logTo({});
}

void LogFile::flush() {
    spdlog::default_logger_raw()->flush();
}

} // namespace zestivo
