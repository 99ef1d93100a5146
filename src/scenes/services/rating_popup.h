/*
 * Declares the builder that fills a given root with the rating prompt.
 */
#pragma once

#include "engine/scene/object.h"

namespace zestivo {

void buildRatingPopup(Object& root);

} // namespace zestivo
