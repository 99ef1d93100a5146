/*
 * Reads and writes JSON objects in the data folder. Reading gives an empty object when the file is
 * missing, malformed or holds something other than an object, so callers need no error path.
 * Writing goes through a draft file and returns whether it worked.
 */
#include "services/stand_ins/json_file.h"

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/system/device.h"

namespace zestivo {
namespace {

constexpr int kIndent = 2;

std::filesystem::path pathOf(std::string_view name) {
    return std::filesystem::path(dataFolder()) / name;
}

} // namespace

nlohmann::json readJsonFile(std::string_view name) {
    std::error_code failure;
    if (!std::filesystem::is_regular_file(pathOf(name), failure)) {
        return nlohmann::json::object();
    }
    std::ifstream file(pathOf(name));
    // With exceptions off, a parse error gives a discarded value, which is_object turns down
    // below.
    nlohmann::json contents = nlohmann::json::parse(file, nullptr, /*allow_exceptions=*/false);
    return contents.is_object() ? contents : nlohmann::json::object();
}

bool writeJsonFile(std::string_view name, const nlohmann::json& contents) {
    const std::filesystem::path path = pathOf(name);
    const std::filesystem::path draft = path.string() + ".new";
    const std::string text = contents.dump(kIndent, ' ', false, nlohmann::json::error_handler_t::replace);

    std::error_code failure;
    // The text goes to the draft first, so a failed write leaves the old file as it was. std::endl
    // flushes, so a full disk shows in the stream's state before the rename.
    if (std::ofstream(draft) << text << std::endl) {
        std::filesystem::rename(draft, path, failure);
        if (!failure) {
            return true;
        }
    }
    logError("Cannot write to {}", path.string());
    return false;
}

} // namespace zestivo
