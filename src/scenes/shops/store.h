#pragma once

#include "engine/scene/object.h"

namespace zestivo {

class StoreManager;

/// Adds "Store", hidden.
StoreManager& addStore(Object& parent);

void buildBoosterInfoPopup(Object& root);

} // namespace zestivo
