#pragma once

#include "engine/scene/object.h"

namespace zestivo {

/// Adds "PrivacyPolicyPopup", hidden.
Object& addPrivacyPolicyPopup(Object& worldScreen);

} // namespace zestivo
