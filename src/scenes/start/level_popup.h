#pragma once

namespace zestivo {

class SelectLevelPopup;
class StartManager;

/// Adds "LevelSelectPopup", hidden. Its panel "Bg" holds "KeyStars", "Targets", "Boosters", "UpgradeBtn" and
/// "PlayBtn".
SelectLevelPopup& addLevelPopup(StartManager& manager);

} // namespace zestivo
