#pragma once

#include "engine/scene/object.h"

namespace zestivo {

/// Gives a cup or a side order the child "Ready": a halo and twinkles that say it can be served.
Object& addReadyMark(Object& item);

} // namespace zestivo
