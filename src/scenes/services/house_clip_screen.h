#pragma once

#include "engine/scene/object.h"

namespace zestivo {

/// The advert that both stand-in ad services show: our seven restaurants spring up to a jingle.
void buildHouseClip(Object& root, Object& canvas);

} // namespace zestivo
