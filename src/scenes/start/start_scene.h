#pragma once

namespace zestivo {

/// Registers "-StartScene" and the templates that only it uses.
void registerStartScene();

} // namespace zestivo
