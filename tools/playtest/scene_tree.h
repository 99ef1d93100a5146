#pragma once

#include <nlohmann/json_fwd.hpp>

namespace zestivo {

/// The scene's name, the time scale and every active object.
nlohmann::ordered_json sceneTree();

} // namespace zestivo
