#pragma once

namespace zestivo {

class MedalsInfoPop;
class StartManager;
class WorldScrolling;

/// Adds "MadelInfoPopup", hidden.
MedalsInfoPop& addKeyInfoPopup(StartManager& manager, WorldScrolling& wheel);

} // namespace zestivo
