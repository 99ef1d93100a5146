/*
 * Turns an event into one line of JSON and appends it to a file, first setting the file aside when
 * the line would take it past kMostBytes. The file is opened anew for each event, and a failure is
 * logged, not passed to the caller.
 */
#include "services/stand_ins/event_file.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/system/device.h"

namespace zestivo {
namespace {

using Json = nlohmann::ordered_json;

std::string lineFor(const AppEvent& event) {
    Json parameters = Json::object();
    for (const EventParameter& parameter : event.parameters) {
        parameters[parameter.name] =
            std::visit([](const auto& value) { return Json(value); }, parameter.value);
    }
    const Json line{{"event", event.name}, {"value", event.valueToSum}, {"parameters", parameters}};
    // An indent of -1 keeps the event on one line, and invalid UTF-8 is replaced where dump would
    // otherwise throw.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

} // namespace

void EventFile::record(const AppEvent& event) {
    const std::filesystem::path folder = dataFolder();
    const std::filesystem::path path = folder / kName;
    const std::string line = lineFor(event);

    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(path, failure);
    // A missing file also sets `failure`, and there is nothing to set aside. The limit is 524,288
    // bytes: a file of 524,200 still takes a line of 88, but not one of 89.
    if (!failure && size + line.size() > kMostBytes) {
        std::filesystem::rename(path, folder / kOlderName, failure);
        if (failure) {
            logError("Cannot set {} aside: {}", path.string(), failure.message());
            return;
        }
    }
    if (!(std::ofstream(path, std::ios::app) << line << std::flush)) {
        logError("Cannot write to {}", path.string());
    }
}

} // namespace zestivo
