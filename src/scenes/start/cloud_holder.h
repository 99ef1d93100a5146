#pragma once

#include "engine/scene/object.h"

namespace zestivo {

/// Adds "CloudHolder", hidden: the curtain of clouds, which swallows every press while it shows.
Object& addCloudHolder(Object& canvas);

} // namespace zestivo
