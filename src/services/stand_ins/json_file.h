#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

// The small files that the stand-ins keep in the data folder.

namespace zestivo {

/// The JSON object in the file; an empty one when the file is missing or holds anything else.
nlohmann::json readJsonFile(std::string_view name);
/// Replaces the file whole or not at all, and says which.
bool writeJsonFile(std::string_view name, const nlohmann::json& contents);

} // namespace zestivo
